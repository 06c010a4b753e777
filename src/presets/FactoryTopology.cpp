#include "FactoryTopology.h"

// Placeholder until the factory routing lands.
const char* const factoryTopologyText = "";

void skipTopologySeparators (const char*&) {}
int readTopologyInt (const char*&) { return 0; }
float readTopologyFloat (const char*&) { return 0.0f; }

FactoryTopologyTable parseFactoryTopologyText (const char*)
{
    FactoryTopologyTable table;
    for (auto& slot : table)
        resetTopology (slot);
    return table;
}

FactoryTopologyTable parseFactoryTopologyText() { return parseFactoryTopologyText (factoryTopologyText); }

const FactoryTopologyTable factoryTopologies = parseFactoryTopologyText();

const TopologyArray& getFactoryTopology (int index) { return factoryTopologies[(size_t) (index < 0 ? 0 : (index > 127 ? 127 : index))]; }
