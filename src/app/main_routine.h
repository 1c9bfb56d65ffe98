// The program's main routine, called by each platform's entry point once the
// window system is ready. Returns the process exit status.
#pragma once

int gim_main();
