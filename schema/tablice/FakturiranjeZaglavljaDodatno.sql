-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeZaglavljaDodatno (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    IznosPlacenoUnaprijed numeric(19,4),
    InterniIdentifikatorKupca citext,
    IdentifikatorFakturiranogObjekta citext,
    IdentifikatorShemeFakturiranogDokumenta citext,
    ReferencaProjekta citext,
    ReferencaUgovora citext,
    ReferencaNalogaZaIsporuku citext,
    ReferencaPrimke citext,
    ReferencaOtpremnice citext,
    ReferencaJavnogNadmetanjaGrupeLota citext,
    RacunovodstvenaOznakaKupca citext,
    UvjetiPlacanja citext,
    DatumPorezneObaveze timestamp without time zone
);
ALTER TABLE FakturiranjeZaglavljaDodatno ADD CONSTRAINT fakturiranjezaglavljadodatno_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeZaglavljaDodatno ADD CONSTRAINT fakturiranjezaglavljadodatno_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeZaglavljaDodatno ADD CONSTRAINT konacni_7706166346e2 CHECK ((NOT (ARRAY[iznosplacenounaprijed] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE UNIQUE INDEX fakturiranjezaglavljadodatno_zaglavlje ON public.fakturiranjezaglavljadodatno USING btree (zaglavljeid);
