/*
 * Copies each of the configuration's seven description arrays into the matching group-indexed
 * list, in the array's own order, so two configurations compare item by item.
 */
#include "tests/support/description_texts.h"

#include "model/controller_configuration_class.h"

namespace {

// Takes an array of any length, so each list keeps its store's own size.
template <std::size_t N>
QStringList listOf(const std::array<QString, N> &texts)
{
    return QStringList(texts.cbegin(), texts.cend());
}

} // namespace

description_texts description_texts::of(const controller_configuration_class &c)
{
    description_texts d;
    d.texts[Scenes] = listOf(c.sceneDescs);
    d.texts[Masks] = listOf(c.maskDescs);
    d.texts[Programs] = listOf(c.programDescs);
    d.texts[States] = listOf(c.stateDescs);
    d.texts[Inputs] = listOf(c.inputDescs);
    d.texts[RcuKeys] = listOf(c.rcuKeyDescs);
    d.texts[Events] = listOf(c.eventDescs);
    return d;
}
