// Start-up of the GUI toolkit's modules. Each runs once; a later call does nothing.
#pragma once

// Readies the toolkit's small utilities and its date and time types.
void qel_StartDate();

// Starts the 2D drawing layer and its image loaders.
void qel_StartDraw();

// Starts what the toolkit builds on and creates its empty state.
void qel_StartGUI();

// Starts the XML reader and the toolkit's loader of description files.
void qel_StartXmlLoader();
