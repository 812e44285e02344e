#pragma once

// Preprocessor tools for lists of parenthesised tuples, of up to 40 entries.

/// VELTARO_FOR_EACH(F, (a, b), (c, d)) gives F(a, b) F(c, d).
#define VELTARO_FOR_EACH(F, ...) __VA_OPT__(VELTARO_RESCAN(VELTARO_FOR_EACH_STEP(F, __VA_ARGS__)))
#define VELTARO_FOR_EACH_STEP(F, tuple, ...) F tuple __VA_OPT__(VELTARO_FOR_EACH_AGAIN VELTARO_PARENS(F, __VA_ARGS__))
#define VELTARO_FOR_EACH_AGAIN() VELTARO_FOR_EACH_STEP
#define VELTARO_PARENS ()
#define VELTARO_RESCAN(...) VELTARO_RESCAN_16(VELTARO_RESCAN_16(__VA_ARGS__))
#define VELTARO_RESCAN_16(...) VELTARO_RESCAN_4(VELTARO_RESCAN_4(VELTARO_RESCAN_4(VELTARO_RESCAN_4(__VA_ARGS__))))
#define VELTARO_RESCAN_4(...) VELTARO_SAME(VELTARO_SAME(VELTARO_SAME(VELTARO_SAME(__VA_ARGS__))))
#define VELTARO_SAME(...) __VA_ARGS__

/// Drops the comma from the front of ", a, b".
#define VELTARO_NO_LEADING_COMMA(...) VELTARO_ALL_BUT_FIRST(~__VA_ARGS__)
#define VELTARO_ALL_BUT_FIRST(first, ...) __VA_ARGS__

#define VELTARO_SECOND(...) VELTARO_SECOND_OF(__VA_ARGS__)
#define VELTARO_SECOND_OF(first, second, ...) second
#define VELTARO_NOTHING(...)
