#pragma once

namespace items {
// Registers the media list window, the item editors and the track list by name.
void registerForms();
}
