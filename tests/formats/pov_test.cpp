// POV export: exact text, only triangles, in poly-list order.
#include <gtest/gtest.h>

#include "formats/format_fixture.h"
#include "formats/pov_export.h"
#include "model/lines.h"

namespace {
class Pov : public format_fixture {};
}  // namespace

TEST_F(Pov, ExportsTrianglesNewestFirst) {
  object* obj = make_object("p", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                            {{{0, 1, 2}, {255, 128, 0}}, {{0, 1, 3, 2}, {1, 1, 1}}, {{3, 2, 1}, {0, 0, 255}}});
  ASSERT_EQ(write_pov_file(obj, path("a.pov").c_str()), st_ok);
  EXPECT_EQ(read_text(path("a.pov")),
            "// Persistence Of Vision raytracer file\n\n"
            "triangle {\n\t<1.000000, 1.000000, 0.000000>\n\t<0.000000, 1.000000, 0.000000>\n"
            "\t<1.000000, 0.000000, 0.000000>\n pigment {color rgb <0.000000, 0.000000, 1.000000>}\n}\n"
            "triangle {\n\t<0.000000, 0.000000, 0.000000>\n\t<1.000000, 0.000000, 0.000000>\n"
            "\t<0.000000, 1.000000, 0.000000>\n pigment {color rgb <1.000000, 0.501961, 0.000000>}\n}\n\n");
}

TEST_F(Pov, QuadsOnlyAndEmptyObjects) {
  object* obj = make_object("q", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{{0, 1, 2, 3}, {1, 1, 1}}});
  ASSERT_EQ(write_pov_file(obj, path("q.pov").c_str()), st_ok);
  EXPECT_EQ(read_text(path("q.pov")), "// Persistence Of Vision raytracer file\n\n\n");
  object* empty = make_object("e", {}, {});
  EXPECT_EQ(write_pov_file(empty, path("e.pov").c_str()), st_nothing_in_file);
  EXPECT_TRUE(scratch_entries() == std::vector<std::string>{"q.pov"});
}

TEST_F(Pov, SaysHowManyPolysAndLinesWereLeftOut) {
  struct Case {
    std::vector<poly_spec> polys;
    bool with_line;
    const char* console;
  };
  const Case cases[] = {
      {{{{0, 1, 2}, {1, 1, 1}}}, false, ""},
      {{{{0, 1, 2, 3}, {1, 1, 1}}, {{0, 1, 2}, {1, 1, 1}}}, false,
       "POV export left out 1 poly with more than 3 corners and 0 lines.\n"},
      {{{{0, 1, 2, 3}, {1, 1, 1}}, {{3, 2, 1, 0}, {1, 1, 1}}}, true,
       "POV export left out 2 polys with more than 3 corners and 1 line.\n"},
  };
  for (const Case& c : cases) {
    object* obj = make_object("m", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, c.polys);
    if (c.with_line) add_line(obj, &obj->vertex[0], &obj->vertex[2], rgb{1, 2, 3}, 1);
    take_console();
    ASSERT_EQ(write_pov_file(obj, path("m.pov").c_str()), st_ok);
    EXPECT_EQ(take_console(), c.console);
  }
}
