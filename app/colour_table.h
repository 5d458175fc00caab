#pragma once
// The names, in the toolkit's colour database, of the colours that the
// variants are drawn in. Only the first 30 are used: the colour of result k
// is entry k modulo 30.

extern const char* const Colr[60];
