#pragma once

// The master data's one registration entry point: the registers of business entities, units,
// partners, goods and services, price lists, clerks, document kinds and the shared code lists
// join the registry that the ribbon, the entity chooser and the document windows open them
// through.

namespace framework {
class FormRegistry;
}

namespace masterdata {

void registriraj(framework::FormRegistry& registar);

} // namespace masterdata
