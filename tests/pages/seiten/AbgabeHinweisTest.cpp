// Beside the activity, HygAusl and Simu show the CO2 emission per person that
// the chosen age and activity mean, and follow every change of the two.

#include <gtest/gtest.h>

#include <string>

#include "pages/hygausl/CTabRaum.h"
#include "pages/simu/CTabSimu.h"
#include "platform/testing/FakePlatform.h"

namespace {

struct HygAusl {
    using Page = CTabRaum;
    static constexpr int Alter = hygausl::IDC_ALTER;
    static constexpr int Aktivitaet = hygausl::IDC_AKTIVITAET;
    static constexpr int Hinweis = hygausl::IDC_CO2ABGABE;
};
struct Simu {
    using Page = CTabSimu;
    static constexpr int Alter = simu::IDC_ALTER;
    static constexpr int Aktivitaet = simu::IDC_AKTIVITAET;
    static constexpr int Hinweis = simu::IDC_CO2ABGABE;
};

template <class S>
class AbgabeHinweis : public ::testing::Test {
protected:
    void SetUp() override { page.initDialog(); }
    std::string hinweis() const { return page.staticText(S::Hinweis).text(); }

    platform::FakePlatform fake;
    typename S::Page page;
};

using Seiten = ::testing::Types<HygAusl, Simu>;
TYPED_TEST_SUITE(AbgabeHinweis, Seiten);

TYPED_TEST(AbgabeHinweis, FollowsAgeActivityAndTypedNumber) {
    EXPECT_EQ(this->hinweis(), "≙ 43.3 l/h je Person");  // ">= 15", "Leicht" as the page starts

    struct Fall {
        int alter;
        int aktivitaet;     // -1: `getippt` is typed instead
        const char* getippt;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {4, 1, "", "≙ 38.3 l/h je Person"},    // "10 bis 14", "Leicht": the age alone changed
        {4, 3, "", "≙ 135.0 l/h je Person"},   // "Intensiv"
        {0, 0, "", "≙ 2.3 l/h je Person"},     // "< 1", "Ruhe"
        {5, 4, "", "≙ 20.0 l/h je Person"},    // "CO2 20 l/(h Pers.) NWG u. WZ"
        {5, 5, "", "≙ 13.6 l/h je Person"},    // "CO2 13,6 l/(h Pers.) SZ"
        {6, 6, "", "≙ 15.6 l/h je Person"},    // "Jahrgangsstufe 1-4", "Unterrichtsraum"
        {7, 8, "", "≙ 43.5 l/h je Person"},    // "Jahrgangsstufe 5-13", "Bewegungsraum"
        {7, 1, "", "≙ 0.0 l/h je Person"},     // a school grade needs a room kind: the calculation takes 0
        {5, -1, "22,5", "≙ 22.5 l/h je Person"},
        {5, -1, "18.9 gemessen", "≙ 18.9 l/h je Person"},
        {0, -1, "18.9", "≙ 18.9 l/h je Person"},  // a typed emission holds for every age
        {5, -1, "viel", "≙ 0.0 l/h je Person"},   // no number: the calculation takes 0
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.hinweis) + " " + f.getippt);
        this->page.userSelect(TypeParam::Alter, f.alter);
        if (f.aktivitaet >= 0) this->page.userSelect(TypeParam::Aktivitaet, f.aktivitaet);
        else this->page.userType(TypeParam::Aktivitaet, f.getippt);
        EXPECT_EQ(this->hinweis(), f.hinweis);
    }

    // The activity's tooltip tells that a typed number is taken as the emission.
    EXPECT_NE(this->page.control(TypeParam::Aktivitaet).tooltip().find("l/(h Pers.)"), std::string::npos);
}

// The page itself may change age and activity while it reads the form; the
// hint follows then too.
TEST(AbgabeHinweisHygAusl, FollowsTheCategoryOfTheDesignConcentration) {
    platform::FakePlatform fake;
    CTabRaum page;
    page.initDialog();
    page.userSelect(hygausl::IDC_ALTER, 0);
    page.userSelect(hygausl::IDC_AKTIVITAET, 0);
    ASSERT_EQ(page.staticText(hygausl::IDC_CO2ABGABE).text(), "≙ 2.3 l/h je Person");
    page.userSelect(hygausl::IDC_CO2AUSLEG, 7);  // "Kat I SZ": adults, 13.6 l/h
    page.userClick(hygausl::IDC_BERECHNEN);
    EXPECT_EQ(page.staticText(hygausl::IDC_CO2ABGABE).text(), "≙ 13.6 l/h je Person");
}

TEST(AbgabeHinweisSimu, FollowsTheAgeCorrection) {
    platform::FakePlatform fake;
    CTabSimu page;
    page.initDialog();
    page.userSelect(simu::IDC_ALTER, 0);
    page.userSelect(simu::IDC_AKTIVITAET, 6);  // "Unterrichtsraum" is for school grades
    ASSERT_EQ(page.staticText(simu::IDC_CO2ABGABE).text(), "≙ 0.0 l/h je Person");
    page.userClick(simu::IDC_BERECHNEN);  // the age becomes "Jahrgangsstufe 5-13"
    EXPECT_EQ(page.combo(simu::IDC_ALTER).curSel(), 7);
    EXPECT_EQ(page.staticText(simu::IDC_CO2ABGABE).text(), "≙ 18.9 l/h je Person");
}

}  // namespace
