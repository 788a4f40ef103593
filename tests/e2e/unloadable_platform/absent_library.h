#pragma once

// A library that is built but never installed where the dynamic loader looks.
int absent_library_value();
