/*
 * Builds a character through the model's own calls rather than field by field: a race reset to
 * Elf, eight user steps, a release of SWalkabronia, texts set through SetText, the profession
 * ticked before its name is set, and three lines of notes.
 */
#include "played.h"

#include "model/race.h"

namespace zelmor::bench {

Character Played()
{
    Character c;
    RaceChoice elf{.ItemIndex = 2, .Text = "Elf"};
    ResetCharacter(c.sheet, c.info, elf);
    // SSila and SWalkabronia appear twice, so each goes up two steps.
    for (auto spinner : {&Sheet::SSila, &Sheet::SSila, &Sheet::SWalkabronia, &Sheet::SWalkabronia, &Sheet::SMagia,
                         &Sheet::SWiedza2, &Sheet::SWlasna1, &Sheet::SManewry})
        c.sheet.UserStep(spinner, Direction::Up);
    c.sheet.Release(&Sheet::SWalkabronia);
    c.sheet.SetText(&Sheet::Eimie, "Łucja");
    c.sheet.SetText(&Sheet::EWiedza2, "Historia");
    c.sheet.SetText(&Sheet::EWlasna1, "Żonglerka");
    c.sheet.CProfesja = true;
    c.sheet.ProfessionTicked();
    c.sheet.SetText(&Sheet::EProfesja, "Zwiadowczyni");
    c.info.MInfo = {"Blizna na lewym policzku.", "", "Zna ścieżki przez bagna."};
    c.info.CDolacz = true;
    return c;
}

} // namespace zelmor::bench
