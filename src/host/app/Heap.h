#pragma once

/// Keeps the C library from holding on to memory that the app has freed.
namespace Quorvane::Heap {

/// Makes every large block, such as a picture, go back to the system as soon as it is freed.
void Configure();
/// Gives back the free pages between small blocks. It takes some milliseconds, so not in the middle of an exercise.
void Trim();

}
