/*
 * Builds the report's worked example. ExampleSheet fills a Sheet's fields directly rather than
 * stepping it, ExampleInfo supplies the additional note, and kExampleDate and kExampleTime give a
 * fixed time stamp. ExampleLines is the exact report expected for all of these together.
 */
#pragma once
// The worked example of the report, without Qt: the core's tests and the
// io's share it (report_example.h).
#include "model/additional_info.h"
#include "model/sheet.h"

#include <string>
#include <utility>
#include <vector>

namespace zelmor::test {

// A human mercenary as the window shows it after a race reset and a few
// steps: the common tongue and most skills from the race, three bought ones.
inline Sheet ExampleSheet()
{
    // Fields are assigned directly, so the counters' texts and the derived values below are given
    // as they should print, not computed by the model.
    Sheet s;
    s.Eimie = "Anonim";
    s.ERasa = "Człowiek";
    s.CProfesja = true;
    s.EProfesja = "Najemnik";
    // Printed as the 35 trait points in the report; the EPozostalo, EIloscU and EUmiejetnosci
    // texts appear as "1", "3" and "23" in the next lines.
    s.SPunkty.Position = 35;
    s.EPozostalo.Text = "1";
    s.EIloscU.Text = "3";
    s.EUmiejetnosci.Text = "23";
    // clang-format off
    for (auto [trait, level] : {std::pair{&Sheet::SKondycja, 3}, {&Sheet::SPoruszanie, 2}, {&Sheet::SSila, 2},
                                {&Sheet::SZmysly, 2}, {&Sheet::SZrecznosc, 3}, {&Sheet::SZwinnosc, 3},
                                {&Sheet::SIntelekt, 2}, {&Sheet::SOglada, 1}, {&Sheet::SWola, 2}})
        (s.*trait).Position = static_cast<int16_t>(level);
    // clang-format on
    s.EPM = "14";
    s.EPW = "18";
    s.EZyw = "29";
    s.Eudzw = "30";
    s.Eudzwm = "90";
    s.Eszm = "32";
    s.Eszybw = "15";
    s.EZdrowy = "29";
    s.EPoobijany = "21";
    s.EPokaleczony = "14";
    s.EUmierajacy = "7";
    s.FMod = "2";
    s.FD = "2";
    s.FB = "5";
    s.FW = "4";
    s.MMod = "1";
    s.MC = "1";
    s.MM = "2";
    s.MZ = "1";
    // Every skill is first set to the Sheet::Skill value, so that only the skills set after this
    // show up in the report's skill list.
    for (const Sheet::SpinnerInfo& skill : Sheet::Skills())
        s.*skill.Member = Sheet::Skill;
    // Set as a whole spinner, like the ten skills below, which goes with the "(*)" mark in the
    // report. The three skills given only a Position print without it.
    s.SJwsp = {2, 2, 4, 0};
    s.SKoncentracja.Position = 2;
    s.SModlitwy.Position = 1;
    s.SStrzelanie.Position = 1;
    // clang-format off
    for (auto [skill, level] : {std::pair{&Sheet::SNasluchiwanie, 1}, {&Sheet::SRzucanie, 1}, {&Sheet::SSkradanie, 1},
                                {&Sheet::SSposzczeg, 1}, {&Sheet::SUnik, 1}, {&Sheet::SWalkabronia, 3},
                                {&Sheet::SWalkawrecz, 2}, {&Sheet::SWigor, 1}, {&Sheet::SWspinaczka, 1},
                                {&Sheet::SWiedza1, 1}})
        s.*skill = {static_cast<int16_t>(level), 1, 4, 0};
    // clang-format on
    s.EWiedza1 = "Rodz. okolica";
    return s;
}

// One line of notes, printed near the end of the report, with the flag set.
inline AdditionalInfo ExampleInfo() { return {{"Blizna na lewym policzku."}, true}; }

// A fixed date and time, matching the report's "Data:" line, so the output can be compared line by
// line.
inline const std::string kExampleDate = "2004-05-17";
inline const std::string kExampleTime = "21:07:45";

// The report of the example, line by line.
inline std::vector<std::string> ExampleLines()
{
    // Blank lines and spacing are exact. The traits keep the sheet's order with their aligned
    // columns, and the skill list holds only the thirteen skills given a level above.
    return {
        "",
        "",
        "----------------------------------------------------------------------------------------",
        "Tarvin: Mirolta - Zelmor",
        "Wersja: 1.4",
        "",
        "Data: 2004-05-17, godzina: 21:07:45",
        "",
        "Postać: Anonim rasy Człowiek - Najemnik",
        "",
        "Na cechy przeznaczone było 35 punktów, z których nie wykorzystano 1 punktów",
        "Postać wybrała 3 z możliwych do wyboru 6 umiejęrności ",
        "Z możliwych do rozdysponowania na umiejętności punktów zostało 23",
        "Postać ma do wykorzystania 14 PM, 18 PW",
        "Żywotność postaci to 29, udźwig 30 kg, udźwig maksymalny 90 kg",
        "Stany zdrowia postaci: 29/21/14/7",
        "Szybkość marszu 32 km, szybkość walce 15 m.",
        "Modyfikator obrony fizycznej: 2, (D/B/W) - 2/5/4",
        "Modyfikator obrony magicznej: 1, (C/M/Z) - 1/2/1",
        "",
        "Bohater posiada następujące cechy:",
        "Kondycja:   3",
        "Poruszanie: 2",
        "Siła:       2",
        "Zmysły:     2",
        "Zręczność   3",
        "Zwinność:   3",
        "Intelekt:   2",
        "Ogłada:     1",
        "Wola:       2",
        "",
        "Postać posługuje się językami: ",
        "Język wspólny: 2 (*)",
        "",
        "",
        "Postać posiada także umiejętności: ",
        "Koncentracja: 2",
        "Modlitwy: 1",
        "Nasłuchiwanie: 1 (*)",
        "Rzucanie: 1 (*)",
        "Skradanie: 1 (*)",
        "Spostrzegawczość: 1 (*)",
        "Strzelanie: 1",
        "Unik: 1 (*)",
        "Walka bronią: 3 (*)",
        "Walka wręcz: 2 (*)",
        "Wiedza - Rodz. okolica: 1 (*)",
        "Wigor: 1 (*)",
        "Wspinaczka: 1 (*)",
        "",
        "Blizna na lewym policzku.",
        "",
        "",
        "(?) - oznacza, że charakterystyki postaci zostały \"nagięte\"",
        "(*) - oznacza umiejętność zdobytą dzięki rasie",
        "",
        "-----------------------------------------------------------------------------------------",
    };
}

} // namespace zelmor::test
