-- The register lists read the keys of their rows in list order straight from an index
-- (goods by name, partners by first name line), and price-list items leave room on each
-- page, so that a price correction over a whole list rewrites its rows in place.
CREATE INDEX IF NOT EXISTS FakturiranjeRoba_NazivID ON FakturiranjeRoba (Naziv) INCLUDE (ID);
CREATE INDEX IF NOT EXISTS PoslovniPartneri_Naziv1ID ON PoslovniPartneri (Naziv1) INCLUDE (ID);
ALTER TABLE FakturiranjeProdajniCjenikStavke SET (fillfactor = 70);
