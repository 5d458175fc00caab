#pragma once
// The readers take a path, so each input goes through one private file,
// made once per process and removed at exit.

#include <cstddef>
#include <cstdint>

// The path of the file, which now holds exactly the size bytes of data.
const char* write_temp_input(const std::uint8_t* data, std::size_t size);

// The path of that file.
const char* temp_input_path();
