/*
 * Gathers the core's fixed texts into one JSON object: the appended-report text at the top, then
 * objects for the race chooser, the notes window and the about window. The about object carries
 * each caption with its name, text, point, boldness, link target and whether the version follows
 * it, then the memo lines as an array of strings.
 */
#include "engine/texts_json.h"

#include "core/report_lines.h"
#include "core/window_texts.h"
#include "engine/json_writer.h"

#include <string_view>

namespace zelmor {

std::string FixedTextsJson()
{
    namespace texts = window_texts;
    JsonWriter json;
    json.BeginObject().Key("reportAppended").String(kReportAppended);
    json.Key("race").BeginObject();
    json.Key("title").String(texts::kRaceTitle).Key("prompt").String(texts::kRacePrompt);
    json.Key("aboveFour").String(texts::kRaceAboveFour).EndObject();
    json.Key("notes").BeginObject();
    json.Key("title").String(texts::kNotesTitle).Key("inReport").String(texts::kNotesInReport);
    json.Key("memoName").String(texts::kNotesMemoName).EndObject();
    json.Key("about").BeginObject().Key("title").String(texts::kAboutTitle).Key("captions").BeginArray();
    for (const texts::AboutCaption& caption : texts::kAboutCaptions) {
        json.BeginObject().Key("name").String(caption.Name).Key("text").String(caption.Text);
        json.Key("at").BeginObject().Key("x").Integer(caption.X).Key("y").Integer(caption.Y).EndObject();
        // AboutLinkTarget turns the caption's Link into the text written under link.
        json.Key("bold").Boolean(caption.Bold).Key("link").String(texts::AboutLinkTarget(caption.Link));
        json.Key("version").Boolean(caption.FollowedByVersion).EndObject();
    }
    json.EndArray().Key("memo").BeginArray();
    for (const std::string_view line : texts::kAboutMemoLines)
        json.String(line);
    // Closes the memo array, the about object and the outer object, in that order.
    json.EndArray().EndObject().EndObject();
    return json.Take();
}

} // namespace zelmor
