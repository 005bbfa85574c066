#include "costumes/originals_record.h"

#include <gtest/gtest.h>

#include "tests/core/records.h"

namespace qorvel::testing {
namespace {

TEST(OriginalsRecord, IsTextThatSha256sumChecksWithEachSizeOnACommentLine) {
  OriginalsRecord record;
  record.add("Ghost_Costume01.dcx", fingerprintOf("abc"));
  record.add("Ghost_Costume02.dcx", fingerprintOf(""));
  EXPECT_EQ(record.text(),
            "# The original costume files kept in this folder: each one's size in bytes,\n"
            "# then its SHA-256. Check them here with: sha256sum -c originals.sha256\n"
            "# size 3 Ghost_Costume01.dcx\n"
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  Ghost_Costume01.dcx\n"
            "# size 0 Ghost_Costume02.dcx\n"
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  Ghost_Costume02.dcx\n");
  const OriginalsRecord read = OriginalsRecord::parse(record.text());
  EXPECT_EQ(read.find("Ghost_Costume01.dcx"), fingerprintOf("abc"));
  EXPECT_EQ(read.find("Ghost_Costume02.dcx"), fingerprintOf(""));
  EXPECT_EQ(read.text(), record.text());
}

// A record that a player's editor or tool has been at: line ends, binary
// mode, upper-case digits; a name without its size or digest counts as
// unrecorded, and lines not understood are skipped.
TEST(OriginalsRecord, ReadsWhatEditorsAndToolsLeaveAndSkipsTheRest) {
  const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  std::string upper = abc;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const OriginalsRecord record = OriginalsRecord::parse(
      "# size 3 a.dcx\r\n" + abc + "  a.dcx\r\n"
      "# size 3 b b.dcx\n" + upper + " *b b.dcx\n"
      "# size 3 no digest.dcx\n" +
      abc + "  no size.dcx\n"
      "# size x bad size.dcx\n" + abc + "  bad size.dcx\n"
      "# size 3 short digest.dcx\n" + abc.substr(1) + "  short digest.dcx\n"
      "nonsense\n# size 3\n");
  EXPECT_EQ(record.find("a.dcx"), fingerprintOf("abc"));
  EXPECT_EQ(record.find("b b.dcx"), fingerprintOf("abc"));
  for (const char* unrecorded : {"no digest.dcx", "no size.dcx", "bad size.dcx", "short digest.dcx", "c.dcx"}) {
    EXPECT_FALSE(record.find(unrecorded)) << unrecorded;
  }
}

}  // namespace
}  // namespace qorvel::testing
