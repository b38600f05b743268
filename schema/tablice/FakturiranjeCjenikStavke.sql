-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeCjenikStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    PoslovniPartnerID uuid,
    RobaID uuid,
    Cijena numeric(19,4),
    CijenaSPDV numeric(19,4),
    ValutaID uuid,
    Rabat numeric(19,4)
);
ALTER TABLE FakturiranjeCjenikStavke ADD CONSTRAINT fakturiranjecjenikstavke_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeCjenikStavke ADD CONSTRAINT fakturiranjecjenikstavke_poslovnipartnerid_fkey FOREIGN KEY (poslovnipartnerid) REFERENCES poslovnipartneri(id);
ALTER TABLE FakturiranjeCjenikStavke ADD CONSTRAINT fakturiranjecjenikstavke_robaid_fkey FOREIGN KEY (robaid) REFERENCES fakturiranjeroba(id);
ALTER TABLE FakturiranjeCjenikStavke ADD CONSTRAINT fakturiranjecjenikstavke_valutaid_fkey FOREIGN KEY (valutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE FakturiranjeCjenikStavke ADD CONSTRAINT fakturiranjecjenikstavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES fakturiranjecjenikzaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeCjenikStavke ADD CONSTRAINT konacni_522eae0e828f CHECK ((NOT (ARRAY[cijena, cijenaspdv, rabat] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjecjenikstavke_zaglavlje ON public.fakturiranjecjenikstavke USING btree (zaglavljeid);
