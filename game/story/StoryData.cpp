/*
 * Turns a script's text into the list of spoken lines. Load fetches the text and hands it to
 * Parse, which cuts it into newline-ended records of three TAB-separated fields and passes the
 * last through Unescape. A malformed record is reported but still yields an entry, so list
 * positions keep matching the script's lines.
 */
#include "game/story/StoryData.h"

#include <charconv>

#include "engine/Resources.h"

namespace game::story {

// One left-to-right pass, so an escaped backslash is consumed before the letter after it: stored
// \\n gives a backslash and n, not a line break. Unknown escapes and a lone final backslash stay
// as they are.
std::string StoryData::Unescape(std::string_view stored) {
  std::string out;
  out.reserve(stored.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == '\\' && i + 1 < stored.size()) {
      const char next = stored[i + 1];
      if (next == 'n') { out += '\n'; ++i; continue; }
      if (next == '\\') { out += '\\'; ++i; continue; }
    }
    out += stored[i];
  }
  return out;
}

StoryData StoryData::Parse(std::string_view text, std::vector<Problem>* problems) {
  StoryData data;
  auto report = [&](int line, std::string message) {
    if (problems) problems->push_back({line, std::move(message)});
  };
  // A byte-order mark at the very start is not part of the first record.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view record = text.substr(pos, eol - pos);
    pos = eol + 1;
    if (record.ends_with('\r')) record.remove_suffix(1);
    // Zero-based position of this record; blank records count too.
    const int index = static_cast<int>(data.Llist.size());

    Contents line;
    const size_t tab1 = record.find('\t');
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : record.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) {
      report(index, "the record does not have three fields (number, speaker, text)");
      // With one TAB, what follows it becomes the text; with none, the whole record does.
      line.sTalk = Unescape(tab1 == std::string_view::npos ? record : record.substr(tab1 + 1));
      data.Llist.push_back(std::move(line));
      continue;
    }
    const std::string_view number = record.substr(0, tab1);
    // The end check catches trailing characters: "12x" is reported, yet iNumber keeps 12.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), line.iNumber);
    if (error != std::errc{} || end != number.data() + number.size())
      report(index, "the line number \"" + std::string(number) + "\" is not a whole number");
    line.sTalker = std::string(record.substr(tab1 + 1, tab2 - tab1 - 1));
    const std::string_view talk = record.substr(tab2 + 1);
    if (talk.find('\t') != std::string_view::npos) report(index, "the text holds a TAB");
    line.sTalk = Unescape(talk);
    data.Llist.push_back(std::move(line));
  }
  return data;
}

StoryData StoryData::Load(engine::Resources& resources, const std::string& path) {
  return Parse(resources.LoadText(path));
}

}  // namespace game::story
