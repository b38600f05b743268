#pragma once

#include "platform/ado/TDataSet.h"

namespace framework {

// Wiring of the header and lines queries of a header/items form to the form's handlers of
// the same names (qZaglavljaBeforeInsert, qStavkeAfterPost, ...), shared by the header/items
// bases.

// The header's edit and save handlers (BeforeEdit, AfterEdit, BeforePost, AfterPost); with
// attach false they are detached.
template <class Form> void PoveziUredjivanjeZaglavlja(Form* f, ado::TDataSet* q, bool attach) {
    if (!attach) {
        q->BeforeEdit = nullptr;
        q->AfterEdit = nullptr;
        q->BeforePost = nullptr;
        q->AfterPost = nullptr;
        return;
    }
    q->BeforeEdit = [f](ado::TDataSet& d) { f->qZaglavljaBeforeEdit(d); };
    q->AfterEdit = [f](ado::TDataSet& d) { f->qZaglavljaAfterEdit(d); };
    q->BeforePost = [f](ado::TDataSet& d) { f->qZaglavljaBeforePost(d); };
    q->AfterPost = [f](ado::TDataSet& d) { f->qZaglavljaAfterPost(d); };
}

// The header's other handlers: insert, cancel, delete, scroll and the two error events.
template <class Form> void PoveziOstaloZaglavlja(Form* f, ado::TDataSet* q) {
    q->BeforeInsert = [f](ado::TDataSet& d) { f->qZaglavljaBeforeInsert(d); };
    q->AfterInsert = [f](ado::TDataSet& d) { f->qZaglavljaAfterInsert(d); };
    q->AfterCancel = [f](ado::TDataSet& d) { f->qZaglavljaAfterCancel(d); };
    q->BeforeDelete = [f](ado::TDataSet& d) { f->qZaglavljaBeforeDelete(d); };
    q->AfterDelete = [f](ado::TDataSet& d) { f->qZaglavljaAfterDelete(d); };
    q->AfterScroll = [f](ado::TDataSet& d) { f->qZaglavljaAfterScroll(d); };
    q->OnDeleteError = [f](ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
        f->qZaglavljaDeleteError(d, e, a);
    };
    q->OnPostError = [f](ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
        f->qZaglavljaPostError(d, e, a);
    };
}

// Every handler of the lines query.
template <class Form> void PoveziStavke(Form* f, ado::TDataSet* q) {
    q->BeforeInsert = [f](ado::TDataSet& d) { f->qStavkeBeforeInsert(d); };
    q->AfterInsert = [f](ado::TDataSet& d) { f->qStavkeAfterInsert(d); };
    q->BeforeEdit = [f](ado::TDataSet& d) { f->qStavkeBeforeEdit(d); };
    q->AfterEdit = [f](ado::TDataSet& d) { f->qStavkeAfterEdit(d); };
    q->BeforePost = [f](ado::TDataSet& d) { f->qStavkeBeforePost(d); };
    q->AfterPost = [f](ado::TDataSet& d) { f->qStavkeAfterPost(d); };
    q->AfterCancel = [f](ado::TDataSet& d) { f->qStavkeAfterCancel(d); };
    q->BeforeDelete = [f](ado::TDataSet& d) { f->qStavkeBeforeDelete(d); };
    q->AfterDelete = [f](ado::TDataSet& d) { f->qStavkeAfterDelete(d); };
    q->AfterScroll = [f](ado::TDataSet& d) { f->qStavkeAfterScroll(d); };
    q->OnDeleteError = [f](ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
        f->qStavkeDeleteError(d, e, a);
    };
    q->OnPostError = [f](ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
        f->qStavkePostError(d, e, a);
    };
}

} // namespace framework
