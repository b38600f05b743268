-- A till's path a cashier opens himself keeps only what the path's run writes (`PutBlagajneOtvoren`):
-- the automatic charge its charge and issue-note kinds, the receipt made from documents the storno
-- of the document it takes over, the booking into the day's document nothing beyond the till's kinds.
\i putevi/vrstaautomatskogzaduzenja.sql
\i putevi/stornopreuzetogdokumenta.sql
REVOKE ALL ON FUNCTION welmo_putevi.VrstaAutomatskogZaduzenja(uuid) FROM PUBLIC;
REVOKE ALL ON FUNCTION welmo_putevi.StornoPreuzetogDokumenta(uuid) FROM PUBLIC;
