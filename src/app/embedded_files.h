// The game's embedded files (everything below data/Inc), linked into the executable.
#pragma once

// Registers every embedded file under its name ("Inc/VQ.db"), in the fixed start-up order.
void RegisterEmbeddedFiles();
