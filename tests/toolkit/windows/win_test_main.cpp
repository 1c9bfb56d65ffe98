// Entry point of the Win32 layer's tests: the window classes are registered
// once, as the editor's entry point does, then every test runs.
#include <gtest/gtest.h>

#include <cstdio>

#include "toolkit/windows/win_layer.h"

int main(int argc, char** argv) {
  if (!win_register_classes(GetModuleHandleA(nullptr))) {
    std::fprintf(stderr, "cannot register the window classes\n");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
