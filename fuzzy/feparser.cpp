#include "fuzzy/feparser.h"

void BaseParser::init(char* text)
{
    m_pos = 0;
    m_parseText = text;
    m_status = 1;
}

CFEParser::CFEParser(CSettings* settings) : m_nodes(new List<ELingExpr>), m_boundSettings(settings) {}

CFEParser::~CFEParser() { delete m_nodes; }
