-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE BlagajnaStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    UslugaID uuid,
    Opis citext,
    Cijena numeric(19,4),
    Kolicina numeric(19,4),
    Iznos numeric(19,4),
    PorezNaDodanuVrijednostID uuid,
    PorezNaDodanuVrijednostPosto numeric(19,6),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE BlagajnaStavke ADD CONSTRAINT blagajnastavke_pkey PRIMARY KEY (id);
ALTER TABLE BlagajnaStavke ADD CONSTRAINT blagajnastavke_uslugaid_fkey FOREIGN KEY (uslugaid) REFERENCES blagajnausluge(id);
ALTER TABLE BlagajnaStavke ADD CONSTRAINT blagajnastavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES blagajnazaglavlja(id) ON DELETE CASCADE;
ALTER TABLE BlagajnaStavke ADD CONSTRAINT konacni_40090ac1b7f3 CHECK ((NOT (ARRAY[cijena, kolicina, iznos, poreznadodanuvrijednostposto] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX blagajnastavke_zaglavljeid ON public.blagajnastavke USING btree (zaglavljeid, rednibroj);
CREATE TRIGGER blagajnastavke_proknjizene BEFORE INSERT OR DELETE OR UPDATE ON public.blagajnastavke FOR EACH ROW EXECUTE FUNCTION blagajnastavke_proknjizene();
