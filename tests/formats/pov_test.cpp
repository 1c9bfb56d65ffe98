// POV export: exact text, only triangles, in poly-list order.
#include <gtest/gtest.h>

#include "formats/format_fixture.h"
#include "formats/pov_export.h"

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
