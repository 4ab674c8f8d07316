#pragma once
// A number field of a page as one row of the page's field table: the control
// that shows it, the record member that holds it, the decimals it is shown
// with, the name message 102 gives it and the limits the value read is held
// to. The table drives both directions (Seite::FelderZeigen, record -> form;
// Seite::FelderLesen, form -> record), in the order the page reads its
// fields; the template keeps the layout. Lists, radio buttons and fields
// with rules of their own stay with the page.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

// How a value read is held to its range.
struct FeldGrenze {
    enum class Art : unsigned char {
        Keine,
        // Into [lo, hi]; a typed -0 stays -0.
        Klemmen,
        // Down to hi first, then whatever is not above lo becomes lo (-0 too).
        Begrenzen,
    };
    Art art = Art::Keine;
    double lo = 0, hi = 0;

    template <class T>
    T anwenden(T v) const {
        const T l = als<T>(lo), h = als<T>(hi);
        switch (art) {
            case Art::Keine: return v;
            case Art::Klemmen: return v < l ? l : (v > h ? h : v);
            case Art::Begrenzen:
                if (v > h) v = h;
                return v > l ? v : l;
        }
        return v;
    }

private:
    // A bound for a whole number: an open end (infinity) is the type's own.
    template <class T>
    static T als(double g) {
        if constexpr (std::is_integral_v<T>)
            return static_cast<T>(std::clamp(g, static_cast<double>(std::numeric_limits<T>::lowest()),
                                             static_cast<double>(std::numeric_limits<T>::max())));
        else return static_cast<T>(g);
    }
};

constexpr FeldGrenze klemmen(double lo, double hi) { return {FeldGrenze::Art::Klemmen, lo, hi}; }
constexpr FeldGrenze begrenzen(double lo, double hi) { return {FeldGrenze::Art::Begrenzen, lo, hi}; }

template <class D>
struct Feld {
    int id;
    std::variant<double D::*, int D::*> wert;
    int stellen;  // decimals shown; whole numbers show none
    std::string_view name;
    FeldGrenze grenze = {};
    bool komma = true;  // a typed comma reads as a point
};

// The rows from the one of `von` to the one of `bis`, both included: the
// stretch a page reads between two fields with rules of their own.
template <class D>
std::span<const Feld<D>> Felder(std::span<const Feld<D>> tabelle, int von, int bis) {
    const auto zeile = [&](int id) {
        const auto it =
            std::find_if(tabelle.begin(), tabelle.end(), [id](const Feld<D>& f) { return f.id == id; });
        if (it == tabelle.end()) std::abort();  // a field the table does not have is a fault of the page
        return static_cast<std::size_t>(it - tabelle.begin());
    };
    const std::size_t a = zeile(von), b = zeile(bis);
    if (b < a) std::abort();
    return tabelle.subspan(a, b - a + 1);
}

template <class D, std::size_t N>
std::span<const Feld<D>> Felder(const Feld<D> (&tabelle)[N], int von, int bis) {
    return Felder(std::span<const Feld<D>>(tabelle), von, bis);
}
