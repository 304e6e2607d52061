#pragma once
// The program's state as start-up leaves it, set by one initialiser that start-up and the tests
// call alike.
namespace ModMain {

// The program's constants (model "VZ714KR" shown as "VZ7140KR", version "V101", band variant 0,
// blocks of 16 bytes, no echo), the edit state of the window (memory channels shown, no row
// chosen, no password typed), the hyper bands, new data with the model template, the embedded
// record's defaults, the message tables and common captions, and the feature switches. The
// language and the code page, which follow the system locale, and the settings files are not
// touched.
void InitProgramState();

}  // namespace ModMain
