// What the fuzz targets share: a scratch folder of their own and the bytes of an input as a file
// in it, since the readers under test take paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vqfuzz {

// A folder made for this run below the temporary folder (TMPDIR, which tools/fuzz.sh points at
// memory), ending in "/" and removed when the run ends.
const std::string& ScratchDir();

// Writes the bytes as the file name below ScratchDir (making its folders) and gives its path.
std::string WriteInput(const std::string& name, const uint8_t* data, size_t size);

// Removes everything below ScratchDir.
void ClearScratch();

// Stops the run as a finding (libFuzzer keeps the input) when a property does not hold.
void Require(bool holds, const char* what);
// The same, saying which thing of the input broke it ("property broken: <what>: <which>").
void Require(bool holds, const char* what, const std::string& which);

}  // namespace vqfuzz
