-- The discount-approval record's own document kind of the general settings, and the raw-material
-- unit and issue-note kind of a production record kind (automatic production charge).
ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS DefDokumentZapisnikOOdobrenomPopustuID uuid;
ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaRepromaterijalaID uuid,
    ADD COLUMN IF NOT EXISTS IzdatnicaRepromaterijalaID uuid;
-- One record line per source item is found again by the item.
CREATE INDEX IF NOT EXISTS FakturiranjeStavke_IzlazniDokument ON FakturiranjeStavke (IzlazniDokumentID);
