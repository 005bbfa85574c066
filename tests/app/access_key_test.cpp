#include "app/window_rules/access_key.h"

#include <gtest/gtest.h>

namespace qorvel {
namespace {

TEST(AccessKey, ReadFromTheCaption) {
  struct Case {
    const char* caption;
    const char* text;
    char key;
  };
  for (const Case& c : {
           Case{"&Ok and play", "Ok and play", 'O'},
           Case{"&Help...", "Help...", 'H'},
           Case{"E&xit", "Exit", 'X'},
           Case{"Exit", "Exit", 0},
           Case{"Salt && &pepper", "Salt & pepper", 'P'},
           Case{"&&Co", "&Co", 0},
           Case{"&One &Two", "One Two", 'O'},
           Case{"Tail&", "Tail&", 0},
           Case{"", "", 0},
       }) {
    SCOPED_TRACE(c.caption);
    const AccessKeyCaption read = readAccessKey(c.caption);
    EXPECT_EQ(read.text, c.text);
    EXPECT_EQ(read.key, c.key);
  }
}

}  // namespace
}  // namespace qorvel
