// What a report's box is: an error box where anything failed, one for
// information where Qorvel only did or kept something; and whether the
// work went to its end, which closes the window after a run's box.
#include "costumes/report.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qorvel {
namespace {

TEST(Report, TellsWhetherAnythingFailedAndWhetherTheWorkWentToItsEnd) {
  struct Case {
    const char* told;
    std::function<void(Report&)> tell;
    bool stopped;
    bool failed;
    bool workDone;
  };
  const Case cases[] = {
      {"a record made again", [](Report& r) { r.notice("made again"); }, false, false, true},
      {"a file moved aside", [](Report& r) { r.movedAside("C:\\a.dcx", "C:\\b.dcx"); }, false, false, true},
      {"a record not saved", [](Report& r) { r.failure("not saved"); }, false, true, true},
      {"a costume not kept", [](Report& r) { r.notOriginal("C:\\a.dcx"); }, false, true, true},
      {"a costume not restored", [](Report& r) { r.notRestored(texts::BackupCopyMissing, "C:\\a.dcx"); }, false, true,
       false},
      {"a notice, then a failure that stopped the work", [](Report& r) { r.notice("made again"); }, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    std::optional<EReport> raised;
    try {
      doAndReport([&](Report& report) {
        c.tell(report);
        report.next("next");
        if (c.stopped) throw Error("stopped");
      });
    } catch (const EReport& report) {
      raised = report;
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->failed(), c.failed);
    EXPECT_EQ(raised->workDone(), c.workDone);
    // What happens next is told only where the work went to its end.
    EXPECT_EQ(std::string_view{raised->what()}.ends_with("\n\nnext."), c.workDone);
  }
}

TEST(Report, NothingToTellRaisesNothingAndAFailureAloneIsRaisedAsItIs) {
  EXPECT_NO_THROW(doAndReport([](Report& report) { report.next("next"); }));
  EXPECT_THROW(doAndReport([](Report&) { throw EIntOverflow(); }), EIntOverflow);
}

}  // namespace
}  // namespace qorvel
