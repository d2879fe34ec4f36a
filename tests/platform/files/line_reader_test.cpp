// The line reader against Line Input: the same lines whatever the buffer's edges cut, a long
// line kept up to its limit, and the errors of opening.
#include "platform/files/line_reader.h"

#include "files_fixture.h"
#include "platform/files/sequential.h"
#include "test_support/expect_error.h"

#include <string>
#include <vector>

namespace {

using namespace platform::files;

// Reads the same bytes in two ways, through LineReader and through the numbered file with
// LineInput, so that the older way serves as the measure for the other.
class LineReaderTest : public FilesTest {
 protected:
  // Splits the bytes with LineReader and, when cuts is given, notes for each line whether it was
  // shortened to the limit.
  std::vector<std::string> Lines(const std::string& bytes, std::size_t limit, std::vector<bool>* cuts = nullptr) {
    MakeFile("in.txt", bytes);
    LineReader reader(folder_.windows("in.txt"));
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
      bool cut = false;
      lines.push_back(reader.Next(limit, cut));
      if (cuts != nullptr) cuts->push_back(cut);
    }
    // Even when lines were shortened, the position must have passed over the dropped bytes and
    // reached the end.
    EXPECT_EQ(reader.Position(), reader.Size());
    return lines;
  }
  std::vector<std::string> LineInputLines(const std::string& bytes) {
    MakeFile("in.txt", bytes);
    Open(folder_.windows("in.txt"), OpenMode::Input, 1);
    std::vector<std::string> lines;
    while (!Eof(1)) lines.push_back(LineInput(1));
    Close(1);
    return lines;
  }
};

TEST_F(LineReaderTest, GivesTheLinesThatLineInputGives) {
  // With 65535 characters before it, a CR is the last byte of the first 64 KiB and its LF the
  // first of the next.
  constexpr std::size_t kBuffer = 64 * 1024;
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"CR LF and LF", "12,5\r\nAIN\n\r\n\nlast"},
      {"a CR alone stays", "a\rb\r\nc\r"},
      {"accented text", "Saint-\xC9tienne\r\n"},
      {"CR LF across the buffer's edge", std::string(kBuffer - 1, 'x') + "\r\n" + "next\r\n"},
      {"a CR alone at the buffer's edge", std::string(kBuffer - 1, 'x') + "\ry\r\n"},
      {"a line longer than the buffer", std::string(3 * kBuffer + 7, '9') + "\r\nend"},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    // The limit of 1048576 exceeds the longest line, 196615 characters, so nothing is cut here.
    EXPECT_EQ(Lines(c.bytes, 1 << 20), LineInputLines(c.bytes)) << c.name;
  }
}

TEST_F(LineReaderTest, KeepsALongLineUpToItsLimitAndGoesOnAfterIt) {
  std::vector<bool> cuts;
  // The rest of a long line is skipped, not returned as another line: 12345 gives 1234 and the
  // next call starts after its CR LF.
  const std::vector<std::string> lines = Lines(std::string(200000, 'x') + "\r\n12345\r\n", 4, &cuts);
  EXPECT_EQ(lines, (std::vector<std::string>{"xxxx", "1234"}));
  EXPECT_EQ(cuts, (std::vector<bool>{true, true}));
  cuts.clear();
  // A line of exactly the limit is whole and not marked as cut.
  EXPECT_EQ(Lines("1234\r\n", 4, &cuts), (std::vector<std::string>{"1234"}));
  EXPECT_EQ(cuts, (std::vector<bool>{false}));
}

TEST_F(LineReaderTest, OpeningAMissingFileOrAFolderIsAnError) {
  EXPECT_VB_ERROR(LineReader{folder_.windows("absent.txt")}, 53);
  MakeFolder("dossier");
  EXPECT_VB_ERROR(LineReader{folder_.windows("dossier")}, 75);
  MakeFile("in.txt", "a\r\n");
  LineReader reader(folder_.windows("in.txt"));
  bool cut = false;
  reader.Next(10, cut);
  // The single line has been read, so asking for another raises an error and does not return an
  // empty line.
  EXPECT_VB_ERROR(reader.Next(10, cut), 62);
}

}  // namespace
