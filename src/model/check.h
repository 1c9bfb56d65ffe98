// The integrity checker: reports every broken list link, counter, vertex
// range and reference mirror of the current object on the console.
#pragma once

void check_object();
