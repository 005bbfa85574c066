#include "costumes/originals_record.h"

#include <gtest/gtest.h>

#include "tests/core/records.h"

namespace qorvel::testing {
namespace {

const std::string Abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

std::string ghostRecord() {
  OriginalsRecord record{GhostFiles};
  record.add("Ghost_Costume01.dcx", fingerprintOf("abc"));
  record.add("Ghost_Costume02.dcx", fingerprintOf(""));
  return record.text();
}

TEST(OriginalsRecord, IsTextThatSha256sumChecksWithEachSizeAndItsOwnDigestOnCommentLines) {
  EXPECT_EQ(ghostRecord(),
            "# The original costume files kept in this folder: each one's size in bytes,\n"
            "# then its SHA-256. Check them here with: sha256sum -c originals.sha256\n"
            "# size 3 Ghost_Costume01.dcx\n" +
                Abc + "  Ghost_Costume01.dcx\n"
                      "# size 0 Ghost_Costume02.dcx\n"
                      "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  Ghost_Costume02.dcx\n"
                      "# SHA-256 of the lines above: "
                      "33342338c630945cf94addbbe65c4e14178454aac1e7756b8aad867f585ad6d4\n");
  const auto read = OriginalsRecord::parse(ghostRecord(), GhostFiles);
  EXPECT_TRUE(read.intact);
  EXPECT_EQ(read.record.find("Ghost_Costume01.dcx"), fingerprintOf("abc"));
  EXPECT_EQ(read.record.find("Ghost_Costume02.dcx"), fingerprintOf(""));
  EXPECT_EQ(read.record.text(), ghostRecord());
}

// Whatever changed a record since it was written, a disk fault, a tool or a
// hand, it no longer checks itself, and so it judges no copy.
TEST(OriginalsRecord, ARecordChangedInAnyWayFailsItsOwnCheck) {
  const std::string whole = ghostRecord();
  const std::size_t digitAt = whole.find(Abc) + 10;
  std::string withCrLf;
  for (const char c : whole) withCrLf += c == '\n' ? std::string{"\r\n"} : std::string{c};
  struct Case {
    const char* change;
    std::string text;
  };
  const Case cases[] = {
      {"one digit of a digest", whole.substr(0, digitAt) + (whole[digitAt] == '0' ? '1' : '0') + whole.substr(digitAt + 1)},
      {"a later contradictory line", whole + "# size 3 Ghost_Costume02.dcx\n" + Abc + "  Ghost_Costume02.dcx\n"},
      {"a stray name appended", whole + Abc + "  stray.dcx\n"},
      {"its digest line gone", whole.substr(0, whole.rfind('#'))},
      {"cut short", whole.substr(0, whole.size() - 1)},
      {"line ends of an editor", withCrLf},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    EXPECT_FALSE(OriginalsRecord::parse(c.text, GhostFiles).intact);
  }
}

// What the lines say is read whether or not the record checks itself: for
// the hero's costumes only, one pass whatever else the text holds. A name
// whose size or digest is missing counts as unrecorded; lines not
// understood are skipped.
TEST(OriginalsRecord, ReadsTheHerosNamesAndSkipsEverythingElse) {
  std::string upper = Abc;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto read = OriginalsRecord::parse(
      "# size 3 Ghost_Costume01.dcx\r\n" + Abc + "  Ghost_Costume01.dcx\r\n"
      "# size 3 Ghost_Costume02.dcx\n" + upper + " *Ghost_Costume02.dcx\n"
      "# size 3 Ghost_Costume03.dcx\n" +
      Abc + "  Ghost_Costume04.dcx\n"
      "# size x Ghost_Costume04b.dcx\n" + Abc + "  Ghost_Costume04b.dcx\n"
      "# size 3 Ghost_Costume05.dcx\n" + Abc.substr(1) + "  Ghost_Costume05.dcx\n"
      "# size 3 Niobe_Costume01.dcx\n" + Abc + "  Niobe_Costume01.dcx\n"
      "nonsense\n# size 3\n",
      GhostFiles);
  EXPECT_FALSE(read.intact);
  EXPECT_EQ(read.record.find("Ghost_Costume01.dcx"), fingerprintOf("abc"));
  EXPECT_EQ(read.record.find("Ghost_Costume02.dcx"), fingerprintOf("abc"));
  for (const char* unrecorded : {"Ghost_Costume03.dcx", "Ghost_Costume04.dcx", "Ghost_Costume04b.dcx",
                                 "Ghost_Costume05.dcx", "Niobe_Costume01.dcx"}) {
    EXPECT_FALSE(read.record.find(unrecorded)) << unrecorded;
  }
  // Names that are none of the hero's are not written again.
  EXPECT_EQ(read.record.text().find("Niobe"), std::string::npos);
}

}  // namespace
}  // namespace qorvel::testing
