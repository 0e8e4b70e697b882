#pragma once
// What every fuzz target shares: one temporary program folder per process (made as the tests make theirs:
// DATA/, SIMUL/ with the shipped settings files, OUTP/, OBS/, IMPORT/, and the application's ExeName
// inside it), the model's start state, and the rules a reader must keep whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace fuzz {

// The folder, made at the first call and removed when the process ends.
const std::string& Root();
// Writes the bytes as they are (no line-end or encoding conversion) to Root() + rel and returns the path.
std::string WriteInput(const std::string& rel, const uint8_t* data, size_t size);
// Folders derived from the ExeName as the start window derives them, then the model's reset.
void ResetModel();

// The state every input starts from: the program just started (built-in soil and crop loaded). Start()
// makes it once (from LLVMFuzzerInitialize); BackToStart() puts it back.
void Start();
void BackToStart();

// The shared state as the program's writers and the file variables show it: crop, soil, field management
// and off-season files written from it, and the file names, descriptions, climate records and scalars
// that a load sets.
std::string StateText();

// Runs one load. The program's own error (rt::InOutError) is the only exception a reader may raise;
// anything else stops the fuzzer. Returns true when the load went through.
bool Load(const std::function<void()>& load);

// A load from the start state that the program surrounds with a snapshot of the shared state (the
// selection dialog's): on failure the snapshot is put back.
bool LoadRestoring(const std::function<void()>& load);

// A load from the start state that promises all-or-nothing: when it raises, the shared state (the model
// state, compared whole) must be the start state still.
bool LoadAllOrNothing(const std::function<void()>& load);

// A load from the state in hand (not the start state) that promises all-or-nothing: when it raises, the
// shared state must be what it was before the load.
bool LoadKeeping(const std::function<void()>& load);

// A read that changes nothing of the shared state, whether it goes through or raises (a reader that
// only returns values).
bool ReadOnly(const std::function<void()>& read);

} // namespace fuzz
