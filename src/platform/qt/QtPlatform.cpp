#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/Dialog.h"
#include "platform/qt/DialogView.h"
#include "platform/qt/DialogWindow.h"
#include "platform/qt/FormStyle.h"
#include "platform/qt/GuideWindow.h"
#include "platform/qt/charts/ChartWindows.h"

namespace platform::qt {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
        case Icon::Information: return QMessageBox::Information;
        case Icon::Question: return QMessageBox::Question;
        case Icon::Warning: return QMessageBox::Warning;
        case Icon::Error: return QMessageBox::Critical;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The classic filter: pairs of name and pattern list, separated by '|'.
std::vector<std::pair<QString, QString>> filterPairs(const std::string& filter) {
    const QStringList parts = q(filter).split(QLatin1Char('|'));
    std::vector<std::pair<QString, QString>> out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        out.emplace_back(parts[i], parts[i + 1]);
    }
    return out;
}

}  // namespace

QtPlatform::QtPlatform() : charts_(std::make_unique<ChartWindows>(*this)) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
    useFormStyle();
    install(this);
}

QtPlatform::~QtPlatform() {
    if (installed() && &current() == this) install(nullptr);
    QCoreApplication::removeTranslator(translator_.get());
    delete guide_.data();
}

QWidget* QtPlatform::activeWindow() const {
    QWidget* active = QApplication::activeWindow();
    // Between a dialog's end and the window below it taking the focus again
    // no window is active: what is asked then belongs to the window that was
    // active last (a message after a file dialog of the building window
    // stands over that window, not over the main window).
    if (active) lastActive_ = active;
    else if (lastActive_ && lastActive_->isVisible()) active = lastActive_;
    if (windows_.empty()) return active;
    QWidget* top = windows_.back();
    // A window of the running one's own (a chart, the plan, the guide) owns
    // the dialogs asked for from it: they open over it, and it stays above
    // the main window.
    if (active && active != top)
        for (QWidget* p = active->parentWidget(); p; p = p->parentWidget())
            if (p == top) return active;
    return top;
}

std::unique_ptr<QMessageBox> QtPlatform::createMessageBox(const std::string& text, const std::string& caption,
                                                          Icon icon, Buttons buttons, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(q(caption));
    // Plain text: "<Speichern>" is a word here, not a tag.
    box->setTextFormat(Qt::PlainText);
    box->setText(q(text));
    box->setIcon(boxIcon(icon));
    if (buttons == Buttons::Ok) {
        box->setStandardButtons(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    } else {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
        box->button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
        box->button(QMessageBox::Cancel)->setText(QStringLiteral("&Abbrechen"));
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::Cancel);
    }
    return box;
}

Answer QtPlatform::answerOf(const QMessageBox& box, Buttons buttons) {
    if (buttons == Buttons::Ok) return Answer::Ok;
    const QAbstractButton* b = box.clickedButton();
    if (b && b == box.button(QMessageBox::Yes)) return Answer::Yes;
    if (b && b == box.button(QMessageBox::No)) return Answer::No;
    // Abbrechen, Esc and the close box.
    return Answer::Cancel;
}

Answer QtPlatform::messageBox(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) {
    if (starting_ && buttons == Buttons::Ok) {
        afterStart_.push_back([this, text, caption, icon] { showMessageBox(text, caption, icon, Buttons::Ok); });
        return Answer::Ok;
    }
    showStarting();
    return showMessageBox(text, caption, icon, buttons);
}

Answer QtPlatform::showMessageBox(const std::string& text, const std::string& caption, Icon icon,
                                  Buttons buttons) {
    auto box = createMessageBox(text, caption, icon, buttons, activeWindow());
    box->exec();
    return answerOf(*box, buttons);
}

bool QtPlatform::setClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(q(text), QClipboard::Clipboard);
    return true;
}

QString QtPlatform::qtFilter(const std::string& filter) {
    QStringList out;
    for (auto [name, patterns] : filterPairs(filter)) {
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const qsizetype open = name.indexOf(QLatin1Char('('));
        if (open < 0) {
            name = name.trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
        } else if (open > 0 && name[open - 1] != QLatin1Char(' ')) {
            name.insert(open, QLatin1Char(' '));
        }
        out << name;
    }
    return out.join(QStringLiteral(";;"));
}

std::vector<QString> QtPlatform::filterExtensions(const std::string& filter) {
    std::vector<QString> out;
    for (const auto& [name, patterns] : filterPairs(filter)) {
        for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            // "*.INI" names an extension; "*.*" or "a*.txt" do not.
            const QString rest = t.mid(1);
            if (t.startsWith(QStringLiteral("*.")) && rest.size() > 1 && !rest.contains(QLatin1Char('*')) &&
                !rest.contains(QLatin1Char('?')))
                out.push_back(rest);
        }
    }
    return out;
}

namespace {
QString startFor(const QString& start, bool forSaving) {
    return QtPlatform::fileDialogStart(start, forSaving, QCoreApplication::applicationDirPath(),
                                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                       QDir::homePath());
}
}  // namespace

std::optional<std::string> QtPlatform::openFileDialog(const std::string& filter) {
    // Qt's open dialog accepts existing files only.
    const QString path =
        QFileDialog::getOpenFileName(activeWindow(), QString(), startFor(dialogStart_, false), qtFilter(filter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

QString QtPlatform::saveDialogFolder(const QString& programFolder, const QString& documents, const QString& home) {
    if (QFileInfo(programFolder).isWritable()) return QString();
    return QFileInfo(documents).isDir() ? documents : home;
}

QString QtPlatform::fileDialogStart(const QString& start, bool forSaving, const QString& programFolder,
                                    const QString& documents, const QString& home) {
    if (start.isEmpty()) return saveDialogFolder(programFolder, documents, home);
    const QFileInfo info(start);
    const bool isFolder = info.isDir();
    const QString folder = isFolder ? info.absoluteFilePath() : info.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir()) return saveDialogFolder(programFolder, documents, home);
    if (!forSaving || folderInfo.isWritable()) return info.absoluteFilePath();
    // An installed program's folder: the same name where the user may write.
    const QString elsewhere = QFileInfo(documents).isDir() ? documents : home;
    return isFolder ? elsewhere : QDir(elsewhere).filePath(info.fileName());
}

std::optional<std::string> QtPlatform::saveFileDialog(const std::string& filter) {
    const std::vector<QString> extensions = filterExtensions(filter);
    const QString folder = startFor(dialogStart_, true);
    for (;;) {
        QString path = QFileDialog::getSaveFileName(activeWindow(), QString(), folder, qtFilter(filter), nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty()) return std::nullopt;
        // A name without the filter's extension is written with it; the
        // question before overwriting is about that file, not the typed name.
        if (!extensions.empty() && std::none_of(extensions.begin(), extensions.end(), [&](const QString& ext) {
                return path.contains(ext, Qt::CaseSensitive);
            }))
            path += extensions.front();
        if (!QFileInfo::exists(path)) return path.toStdString();

        QMessageBox ask(activeWindow());
        ask.setWindowTitle(QStringLiteral("Speichern unter"));
        ask.setTextFormat(Qt::PlainText);
        ask.setText(QStringLiteral("%1 ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?")
                        .arg(QFileInfo(path).fileName()));
        ask.setIcon(QMessageBox::Warning);
        ask.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        ask.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
        ask.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
        ask.setDefaultButton(QMessageBox::No);
        ask.exec();
        if (ask.clickedButton() == ask.button(QMessageBox::Yes)) return path.toStdString();
    }
}

bool QtPlatform::shellOpen(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(q(path)));
}

bool QtPlatform::showGuide() {
    // A child of the main window, so that its modality does not block it.
    if (!guide_) guide_ = GuideWindow::create(windows_.empty() ? activeWindow() : windows_.front());
    if (!guide_) return false;
    guide_->bringToFront();
    return true;
}

QSettings& QtPlatform::settings() {
    if (!settings_) {
        settings_ = settingsFile_.isEmpty()
                        ? std::make_unique<QSettings>(QStringLiteral("Kavero"), QStringLiteral("Kavero"))
                        : std::make_unique<QSettings>(settingsFile_, QSettings::IniFormat);
    }
    return *settings_;
}

void QtPlatform::useSettingsFile(const QString& path) {
    settings_.reset();
    settingsFile_ = path;
    fileChecked_ = false;
}

bool QtPlatform::settingsFileUsable() {
    if (fileChecked_) return fileUsable_;
    fileChecked_ = true;
    // Where QSettings keeps the user's settings as a file; on Windows they
    // are in the registry.
    QString path = settingsFile_;
#ifndef Q_OS_WIN
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/Kavero/Kavero.conf");
#endif
    // Looked at without opening it.
    const QFileInfo info(path);
    fileUsable_ = path.isEmpty() || !info.exists() || info.isFile();
    if (!fileUsable_)
        std::fprintf(
            stderr,
            "Kavero: %s ist keine gewöhnliche Datei; die Einstellungen werden weder gelesen noch gespeichert.\n",
            QFile::encodeName(path).constData());
    return fileUsable_;
}

std::string QtPlatform::setting(const std::string& key) {
    if (!settingsFileUsable()) {
        const auto it = inMemory_.find(key);
        return it == inMemory_.end() ? std::string() : it->second;
    }
    const QVariant v = settings().value(q(key));
    return v.canConvert<QString>() ? v.toString().toStdString() : std::string();
}

void QtPlatform::setSetting(const std::string& key, const std::string& value) {
    if (!settingsFileUsable()) {
        inMemory_[key] = value;
        return;
    }
    QSettings& s = settings();
    s.setValue(q(key), q(value));
    // Written at once: a later crash keeps what was set.
    s.sync();
}

void QtPlatform::showStatus(const std::string& text) {
    // The main window: the outermost running one, or the one without a parent.
    DialogWindow* main = windows_.empty() ? nullptr : windows_.front();
    if (!main) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = dynamic_cast<DialogWindow*>(w);
            if (d && !d->parentWidget() && d->isVisible()) main = d;
        }
    }
    constexpr int kStatusMs = 4000;
    if (main) main->view()->showStatus(q(text), kStatusMs);
}

std::string QtPlatform::modulePath() { return QCoreApplication::applicationFilePath().toStdString(); }

namespace {
// A window's place as earlier runs kept it: "x y width height" of its outer frame.
std::optional<QRect> placeOf(const std::string& text) {
    const QStringList parts = q(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4) return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const QRect r(v[0], v[1], v[2], v[3]);
    if (r.width() < 50 || r.height() < 50) return std::nullopt;
    return r;
}

// A size as "widthxheight", as the settings keep it (sizeText); empty
// where the text holds none, or one no screen has.
QSize sizeOf(const std::string& text) {
    const QStringList parts = q(text).split(QLatin1Char('x'));
    if (parts.size() != 2) return {};
    bool okW = false, okH = false;
    const QSize s(parts[0].toInt(&okW), parts[1].toInt(&okH));
    constexpr int kLargest = 20000;
    if (!okW || !okH || s.width() <= 0 || s.height() <= 0 || s.width() > kLargest || s.height() > kLargest)
        return {};
    return s;
}

std::string sizeText(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }
}  // namespace

void QtPlatform::afterStart(std::function<void()> f) {
    if (starting_) afterStart_.push_back(std::move(f));
    else f();
}

void QtPlatform::showStarting() {
    DialogWindow* window = std::exchange(starting_, nullptr);
    if (!window) return;
    window->fitAndCentre();
    window->show();
    window->setPlaced();
    // A box may ask for more while it is open; that comes after the rest.
    std::vector<std::function<void()>> waiting = std::exchange(afterStart_, {});
    for (auto& f : waiting) f();
}

int QtPlatform::runModal(Dialog& dlg) {
    // A dialog opened while another starts opens over it: that one first.
    showStarting();
    dlg.resetEnd();
    QWidget* parent = activeWindow();
    DialogWindow window(dlg, parent);
    // A main window opens where the user left it.
    const std::string id = QByteArray::number(dlg.dialogTemplate().id).toStdString();
    const std::string placeKey = "Fenster/" + id;
    // The size of its tab control, which a window of a given size shows
    // before the pages that make it that large are built.
    const std::string pagesKey = "Seiten/" + id;
    QByteArray saved;
    if (!parent) {
        const std::string place = setting(placeKey);
        // The older form, a rectangle, still counts once.
        if (auto r = placeOf(place)) window.restorePlace(*r);
        else saved = QByteArray::fromBase64(QByteArray::fromStdString(place));
    }
    window.setWindowModality(Qt::ApplicationModal);
    windows_.push_back(&window);

    QEventLoop loop;
    QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
    window.restoreSaved(saved);
    starting_ = &window;
    if (!parent) window.showFirstFrameFirst();
    dlg.initDialog();
    // A window that takes the size of its largest page has them all before
    // it is shown (else it would grow when they are built after its first
    // frame); one of a given size builds them after its first frame.
    if (starting_ == &window && !window.hasGivenSize()) window.view()->buildPages();
    else if (!parent) window.view()->expectTabsSize(sizeOf(setting(pagesKey)));
    // Placed before it is shown, so that the window manager takes the
    // program's place for it. A dialog that ended in its start with nothing
    // to say never appears.
    const bool appears = !dlg.ended() || !afterStart_.empty() || starting_ != &window;
    if (!appears) starting_ = nullptr;
    showStarting();
    if (!dlg.ended()) loop.exec(QEventLoop::DialogExec);

    windows_.pop_back();
    // Qt's own record of the place: the frame the window manager really drew
    // comes back as it was, not an estimate of it.
    if (!parent && appears) {
        setSetting(placeKey, window.saveGeometry().toBase64().toStdString());
        const QSize pages = window.view()->tabsSize();
        if (pages.isValid()) setSetting(pagesKey, sizeText(pages));
    }
    window.hide();
    return dlg.ended() ? dlg.result() : IDCANCEL;
}

void QtPlatform::showChart(const std::string& key, const charts::Chart& chart) {
    charts_->show(key, chart, activeWindow());
}

void QtPlatform::updateChart(const std::string& key, const charts::Chart& chart) { charts_->update(key, chart); }

bool QtPlatform::chartOpen(const std::string& key) const { return charts_->open(key); }

}  // namespace platform::qt
