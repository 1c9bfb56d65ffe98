// The writers' output buffer: order kept across blocks and pieces longer
// than a block, short writes continued, the first error kept with nothing
// written after it, and CR LF line ends where the system wants them.
#include "base/text_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "support/temp_text_file.h"

namespace {
struct TextWriter : ::testing::Test {
  temp_os_file scratch;
  os_file& file = scratch.file;
  void SetUp() override { ASSERT_NE(file, os_no_file); }
  void TearDown() override { os_reset_faults(); }
  std::string written() { return scratch.close_and_read(); }
};
}  // namespace

TEST_F(TextWriter, KeepsOrderAcrossBlocks) {
  // Enough text to fill the block several times, with a piece longer than
  // the block in the middle.
  std::string expected;
  {
    text_writer out(file);
    const std::string long_piece(200000, 'q');
    for (int i = 0; i < 30000; ++i) {
      if (i == 15000) {
        out.text(long_piece.c_str());
        expected += long_piece;
      }
      double v = i * -0.37;
      out.fixed(v).ch(' ').integer(-i).text(" 0x").hex2(static_cast<uint8_t>(i)).ch('\n');
      char line[96];
      std::snprintf(line, sizeof line, "%f %d 0x%02x\n", v, -i, i & 0xff);
      expected += line;
    }
  }
  std::string got = written();
  EXPECT_TRUE(got == expected) << "sizes " << got.size() << " and " << expected.size();
}

TEST_F(TextWriter, ShortWritesAreContinued) {
  const std::string piece(300000, 'p');
  for (int nth = 1; nth <= 4; ++nth) os_fault_at(os_op::write, nth, os_short_write);
  {
    text_writer out(file);
    out.format("%s %d\n", "head", 7).bytes(piece.data(), piece.size()).text("tail\n");
    out.flush();
    EXPECT_EQ(out.error(), 0);
  }
  EXPECT_TRUE(written() == "head 7\n" + piece + "tail\n");
}

TEST_F(TextWriter, FirstErrorIsKeptAndEndsTheWriting) {
  os_fault_at(os_op::write, 2, ENOSPC);
  os_fault_at(os_op::write, 3, EIO);
  const std::string block(1 << 16, 'b');
  {
    text_writer out(file);
    out.bytes(block.data(), block.size()).flush();
    out.bytes(block.data(), block.size()).flush();
    out.text("after").flush();
    EXPECT_EQ(out.error(), ENOSPC);
  }
  EXPECT_TRUE(written() == block);
}

TEST_F(TextWriter, CrLfLineEnds) {
  const std::string long_line(100000, 'l');
  {
    text_writer out(file, true);
    out.text("a\nb\r\n").format("%d\n", 12).text((long_line + "\n").c_str()).bytes("\n\n", 2);
  }
  EXPECT_TRUE(written() == "a\r\nb\r\r\n12\r\n" + long_line + "\r\n\r\n\r\n");
}
