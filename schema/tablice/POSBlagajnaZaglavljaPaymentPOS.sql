-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaZaglavljaPaymentPOS (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    POSBlagajnaZaglavljaID uuid DEFAULT '00000000-0000-0000-0000-000000000000'::uuid,
    Identifikator citext,
    NazivTerminala citext,
    DatumVrijemeTransakcije citext,
    IznosTransakcije numeric(19,4),
    StatusTransakcije integer,
    TipTransakcije integer,
    TipAutorizacije integer,
    PAN citext,
    TID citext,
    BrojPotvrde citext,
    BrojSerije citext,
    PovratniKodAutorizacije citext,
    EMVAIdentifikator citext,
    EMVANaziv citext,
    EMVABrojTransakcije citext,
    EMVCVM citext,
    EMVTRezultatVertifikacije citext,
    TrgovacMID citext,
    Guid7Pay citext,
    BrojRacuna7Pay integer,
    ZaglavljeID uuid,
    Status citext,
    UpdateTime timestamp without time zone,
    Pozicija integer
);
ALTER TABLE POSBlagajnaZaglavljaPaymentPOS ADD CONSTRAINT posblagajnazaglavljapaymentpos_pkey PRIMARY KEY (id);
ALTER TABLE POSBlagajnaZaglavljaPaymentPOS ADD CONSTRAINT posblagajnazaglavljapaymentpos_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES posblagajnazaglavlja(id) ON DELETE CASCADE;
ALTER TABLE POSBlagajnaZaglavljaPaymentPOS ADD CONSTRAINT konacni_e46a8be3c409 CHECK ((NOT (ARRAY[iznostransakcije] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX posblagajnazaglavljapaymentpos_bezracuna ON public.posblagajnazaglavljapaymentpos USING btree (nazivterminala) WHERE ((posblagajnazaglavljaid = '00000000-0000-0000-0000-000000000000'::uuid) AND (statustransakcije = 1));
