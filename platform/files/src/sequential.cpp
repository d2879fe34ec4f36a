/*
 * Turns lists of variants into lines of text, and reads text back by item or by line, on files
 * addressed by number. Callers see UTF-8 while the files hold ANSI text, so conversion comes last
 * on output and after an item is cut out on input. Input and LineInput share the file's
 * input_position over text held in memory, so each starts where the other stopped.
 */
#include "platform/files/sequential.h"

#include "open_file.h"
#include "platform/ansi/windows1252.h"
#include "platform/vb/conversion.h"
#include "platform/vb/dates.h"
#include "platform/vb/error.h"

#include <algorithm>
#include <cstdio>

namespace platform::files {

using detail::OpenFile;
using vb::Variant;
using vb::VarType;

namespace {

constexpr const char* kLineEnd = "\r\n";

OpenFile& TextOutputOf(std::int16_t number) {
  OpenFile& file = detail::OpenFileOf(number);
  if (!file.text_output) vb::Raise(vb::kBadFileMode);
  return file;
}

OpenFile& TextInputOf(std::int16_t number) {
  OpenFile& file = detail::OpenFileOf(number);
  if (file.mode != OpenMode::Input) vb::Raise(vb::kBadFileMode);
  // Past this check at least one character is left to read; a position equal to the size is the
  // end.
  if (file.input_position >= file.text_input.size()) vb::Raise(vb::kInputPastEndOfFile);
  return file;
}

void WriteText(std::int16_t number, const std::string& utf8) {
  TextOutputOf(number).text_output->Write(ansi::FromUtf8(utf8));
}

// "yyyy-mm-dd", with " hh:mm:ss" when the date holds a time.
std::string UniversalDate(double date) {
  char text[32];
  // A time of exactly midnight cannot be told from no time, so it is left out as well.
  if (vb::Hour(date) == 0 && vb::Minute(date) == 0 && vb::Second(date) == 0) {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", vb::Year(date), vb::Month(date), vb::Day(date));
  } else {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", vb::Year(date), vb::Month(date),
                  vb::Day(date), vb::Hour(date), vb::Minute(date), vb::Second(date));
  }
  return text;
}

std::string Enclosed(char mark, const std::string& text) {
  std::string enclosed(1, mark);
  enclosed += text;
  enclosed += mark;
  return enclosed;
}

std::string WriteForm(const Variant& item) {
  switch (item.type()) {
    case VarType::Empty:
      return "";
    case VarType::Null:
      return "#NULL#";
    case VarType::Boolean:
      return item.NumberValue() != 0 ? "#TRUE#" : "#FALSE#";
    case VarType::Date:
      return Enclosed('#', UniversalDate(item.NumberValue()));
    case VarType::String:
      return Enclosed('"', item.StringValue());
    default: {
      // Str leads a number that has no minus sign with a space: " 12" becomes "12", while "-3"
      // stays.
      const std::string number = vb::Str(item);
      return number.front() == ' ' ? number.substr(1) : number;
    }
  }
}

std::string PrintForm(const Variant& item) {
  switch (item.type()) {
    case VarType::Empty:
      return "";
    case VarType::Null:
      return "Null";
    case VarType::Boolean:
      return item.NumberValue() != 0 ? "True" : "False";
    case VarType::Date:
      return vb::CStr(item);
    case VarType::String:
      return item.StringValue();
    default:
      // Items are joined without a separator, so numbers bring their own space: 1 and 2 print as "
      // 1  2 ".
      return vb::Str(item) + " ";
  }
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string TrimBlanks(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// The text from `from` to the line end (LF, or CR LF) and the position after that end.
std::string RestOfLine(const std::string& text, std::size_t from, std::size_t& next) {
  const std::size_t end = text.find('\n', from);
  if (end == std::string::npos) {
    next = text.size();
    return text.substr(from);
  }
  next = end + 1;
  // For "ab\r\n" from 0, the LF is at 3 and the length is 3 - 0 - 1 = 2. The test end > from keeps
  // an empty line from looking at a character before its start.
  const std::size_t length = end - from - (end > from && text[end - 1] == '\r' ? 1 : 0);
  return text.substr(from, length);
}

}  // namespace

// Empty, 5 and "a" give ,5,"a" and the line end; no items give the line end alone.
void Write(std::int16_t number, const std::vector<Variant>& items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line += ',';
    line += WriteForm(items[i]);
  }
  WriteText(number, line + kLineEnd);
}

void Print(std::int16_t number, const std::vector<Variant>& items, bool end_line) {
  std::string line;
  for (const Variant& item : items) line += PrintForm(item);
  WriteText(number, end_line ? line + kLineEnd : line);
}

// With 7 , "a,b" and CR LF as the text, the first call returns 7 and leaves the position at 3,
// after the comma. The second skips the blank, takes a,b from between the quotes, finds the LF at
// 10 and leaves the position at 11.
std::string Input(std::int16_t number) {
  OpenFile& file = TextInputOf(number);
  const std::string& text = file.text_input;
  std::size_t at = file.input_position;
  while (at < text.size() && IsBlank(text[at])) ++at;

  // An item ends at a comma or at the line end, which it consumes; what follows a closing
  // quote up to there is dropped.
  const bool quoted = at < text.size() && text[at] == '"';
  std::string item;
  std::size_t after_item = at;
  if (quoted) {
    // Without a closing quote the item runs to the end of the text, and the later positions are
    // held to that size.
    const std::size_t closing = std::min(text.find('"', at + 1), text.size());
    item = text.substr(at + 1, closing - at - 1);
    after_item = std::min(closing + 1, text.size());
  }
  const std::size_t separator = std::min(text.find_first_of(",\n", after_item), text.size());
  if (!quoted) {
    // The CR is dropped only when it lies inside the item; separator > at guards the look back.
    const bool crlf = separator < text.size() && text[separator] == '\n' && separator > at &&
                      text[separator - 1] == '\r';
    item = TrimBlanks(text.substr(at, separator - at - (crlf ? 1 : 0)));
  }
  file.input_position = std::min(separator + 1, text.size());
  return ansi::ToUtf8(item);
}

std::string LineInput(std::int16_t number) {
  OpenFile& file = TextInputOf(number);
  // The position is passed both as start, by value, and as result, by reference, so updating it
  // does not disturb the start.
  return ansi::ToUtf8(RestOfLine(file.text_input, file.input_position, file.input_position));
}

}  // namespace platform::files
