// The change log tells which files this process changed since a moment, without reading them.

#include "files_fixture.h"

#include "platform/files/binary_access.h"
#include "platform/files/change_log.h"
#include "platform/files/fault_point.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"

#include <functional>
#include <string>

using namespace platform::files;

namespace {

// One operation on the prepared files, and whether it must count as a change of the table. The
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ChangeCase {
  const char* name;
  std::function<void(const test_support::TempFolder&)> act;
  bool changes;  // of "TABLE.CNC"
};

class ChangeLogTest : public FilesTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeLogTest, CountsWhatChangesTheFileAndNothingElse) {
  // The file made by this process, and a copy of it.
  MakeFile("SOURCE.CNC", "0123456789");
  MakeFile("OTHER.CNC", "other");
  FileCopy(folder_.windows("SOURCE.CNC"), folder_.windows("TABLE.CNC"));
  FileCopy(folder_.windows("TABLE.CNC"), folder_.windows("TABLE.CNC.UNDO"));
  // Taken after the files are made, since making TABLE.CNC is itself a change. Only an operation
  // run after this moment can give it a number above known.
  const std::uint64_t known = ChangesSoFar();
  GetParam().act(folder_);
  EXPECT_EQ(LastChangeOf(folder_.windows("TABLE.CNC")) > known, GetParam().changes);
}

// Puts two bytes over the "23" of "0123456789": the length stays the same and only the content
// differs.
void WriteInPlace(const test_support::TempFolder& folder) {
  const std::int16_t number = FreeFile();
  Open(folder.windows("TABLE.CNC"), OpenMode::Binary, number);
  Put(number, 3, std::int16_t{7});
  Close(number);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ChangeLogTest,
    testing::Values(
        ChangeCase{"ReadInBinary",
                   [](const test_support::TempFolder& folder) {
                     const std::int16_t number = FreeFile();
                     // Binary mode also allows writing, but opening and reading alone must not
                     // count.
                     Open(folder.windows("TABLE.CNC"), OpenMode::Binary, number);
                     std::int16_t value = 0;
                     Get(number, 3, value);
                     Close(number);
                   },
                   false},
        ChangeCase{"CopiedFrom",
                   [](const test_support::TempFolder& folder) {
                     // The table is only the source here. The file that changes is the other one,
                     // and the log must keep the two apart.
                     FileCopyOnto(folder.windows("TABLE.CNC"), folder.windows("OTHER.CNC"));
                   },
                   false},
        ChangeCase{"OtherFileWritten",
                   [](const test_support::TempFolder& folder) {
                     FileCopy(folder.windows("TABLE.CNC"), folder.windows("OTHER.CNC"));
                   },
                   false},
        ChangeCase{"WrittenInBinary", [](const test_support::TempFolder& folder) { WriteInPlace(folder); }, true},
        ChangeCase{"CopiedOntoWithTheSameBytes",
                   [](const test_support::TempFolder& folder) {
                     // The copy made during the preparation has the same bytes as the table, so
                     // nothing in the table becomes different and no change may be counted.
                     FileCopyOnto(folder.windows("TABLE.CNC.UNDO"), folder.windows("TABLE.CNC"));
                   },
                   false},
        ChangeCase{"CopiedOntoWithOtherBytes",
                   [](const test_support::TempFolder& folder) {
                     // The same call as in the case before, but "other" differs from the table's
                     // ten digits, so the bytes decide and not the call.
                     FileCopyOnto(folder.windows("OTHER.CNC"), folder.windows("TABLE.CNC"));
                   },
                   true},
        ChangeCase{"Replaced",
                   [](const test_support::TempFolder& folder) {
                     FileCopy(folder.windows("OTHER.CNC"), folder.windows("TABLE.CNC"));
                   },
                   true},
        ChangeCase{"RenamedOnto",
                   [](const test_support::TempFolder& folder) {
                     // No byte is written here: the name now leads to another file, which is a
                     // change for whoever reads by name.
                     NameOver(folder.windows("OTHER.CNC"), folder.windows("TABLE.CNC"));
                   },
                   true},
        ChangeCase{"EmptiedForOutput",
                   [](const test_support::TempFolder& folder) {
                     const std::int16_t number = FreeFile();
                     // Opening for Output empties the file at once, so it counts although nothing
                     // is printed.
                     Open(folder.windows("TABLE.CNC"), OpenMode::Output, number);
                     Close(number);
                   },
                   true},
        ChangeCase{"DeletedAndMadeAgainEmpty",
                   [](const test_support::TempFolder& folder) {
                     // Opening in Binary makes the missing file again, empty. The name exists
                     // before and after, so a check for existence alone would miss the change.
                     Kill(folder.windows("TABLE.CNC"));
                     const std::int16_t number = FreeFile();
                     Open(folder.windows("TABLE.CNC"), OpenMode::Binary, number);
                     Close(number);
                   },
                   true},
        // A write that failed may still have written part of its bytes.
        ChangeCase{"WriteFailed",
                   [](const test_support::TempFolder& folder) {
                     // The failure is set for the next call of the fault point, counted from the
                     // calls already made, so earlier tests in this process do not shift it.
                     SetFaultPointFailure(FaultPointCalls() + 1);
                     EXPECT_ANY_THROW(FileCopyOnto(folder.windows("OTHER.CNC"), folder.windows("TABLE.CNC")));
                     // Set back to 0 so that the failure does not stay armed for later file
                     // operations. The expectation above does not leave the function, so this line
                     // is reached even when nothing was thrown.
                     SetFaultPointFailure(0);
                   },
                   true}),
    [](const testing::TestParamInfo<ChangeCase>& c) { return std::string(c.param.name); });

}  // namespace
