#pragma once

namespace lookups {
// Registers the media types editor and the eleven lookup-list editors by name.
void registerForms();
}
