-- The recalculation for corrected prices, run by a user who may only open or look at the
-- documents modules, changes the lines' prices of the documents it selects only: beside its
-- transaction-wide mark (which lets it past the hold on processed documents' lines) it opens its
-- path for those documents' keys, and a line it changes keeps its prices together as the
-- recalculation writes them (`welmo_putevi.CijeneStavkeSuvisle`). Its mark for a document is no
-- opening of the whole document (`PutOtvoren`), and it opens only for a document the
-- recalculation may select (`KljucPuta`). A change such a user makes on this path or the status
-- control's carries the database's own stamps.
\i putevi/cijenestavkesuvisle.sql
REVOKE ALL ON FUNCTION welmo_putevi.CijeneStavkeSuvisle(jsonb, jsonb) FROM PUBLIC;
