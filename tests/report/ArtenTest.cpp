// Every kind of control through the report: what the kinds table calls a
// field is a line of the report with its label and unit, what it does not is
// none.

#include <gtest/gtest.h>

#include <string>

#include "platform/Dialog.h"
#include "platform/Template.h"
#include "report/BerichtErstellen.h"
#include "support/Arten.h"

namespace {

using namespace platform;

TEST(Arten, EveryKindIsAReportLineExactlyWhenItIsAField) {
    for (const KindProperties& art : kKinds) {
        SCOPED_TRACE(art.name);
        DialogTemplate t;
        t.groups = {group("Gruppe", {row("Feld:", beispielControl(art.kind, 100), "[m]")})};
        const auto vorlage = std::make_shared<const DialogTemplate>(std::move(t));
        Dialog dlg(vorlage);
        bool zeile = false;
        for (const report::Tabelle& tab : report::FormularTabellen(dlg))
            for (const report::Zeile& z : tab.zeilen)
                if (z.beschriftung == "Feld:" && z.einheit == "[m]") zeile = true;
        EXPECT_EQ(zeile, art.field);
    }
}

}  // namespace
