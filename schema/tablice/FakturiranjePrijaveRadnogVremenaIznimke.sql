-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjePrijaveRadnogVremenaIznimke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    FakturiranjePrijaveRadnogVremenaID uuid NOT NULL,
    IznimkeDatum timestamp without time zone,
    IznimkeJKOd time without time zone,
    IznimkeJKDo time without time zone,
    IznimkeDK1Od time without time zone,
    IznimkeDK1Do time without time zone,
    IznimkeDK2Od time without time zone,
    IznimkeDK2Do time without time zone
);
ALTER TABLE FakturiranjePrijaveRadnogVremenaIznimke ADD CONSTRAINT fakturiranjeprijaveradnogvremenaiznimke_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjePrijaveRadnogVremenaIznimke ADD CONSTRAINT fakturiranjeprijaveradnogvrem_fakturiranjeprijaveradnogvre_fkey FOREIGN KEY (fakturiranjeprijaveradnogvremenaid) REFERENCES fakturiranjeprijaveradnogvremena(id) ON DELETE CASCADE;
CREATE INDEX fakturiranjeprijaveradnogvremenaiznimke_prijava ON public.fakturiranjeprijaveradnogvremenaiznimke USING btree (fakturiranjeprijaveradnogvremenaid);
