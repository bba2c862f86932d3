#pragma once

class QIcon;

// Icon 128: a small calendar page, drawn at 32 x 32 and 48 x 48, and at twice those for screens
// of twice the density.
QIcon ProgramIcon();
