#pragma once

#include <QList>
#include <QString>

namespace ado {

class TDataSet;

// Every data set that exists, listed by its owner (a window, a data module: any pointer
// used as a key), so that a save in one window can requery the queries of the others
// whose SQL names the same table. Data sets register themselves on construction and leave
// on destruction. Thread-safe.
namespace registry {

QList<TDataSet*> dataSetsOf(const void* owner);
QList<const void*> owners();
QList<TDataSet*> allDataSets();
// The SQL text of a data set (empty for one without SQL).
QString sqlTextOf(const TDataSet* dataSet);

// Layer internals.
void add(TDataSet* ds);
void remove(TDataSet* ds);

} // namespace registry

} // namespace ado
