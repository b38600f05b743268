-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeUgovorniCjenikStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RobaID uuid,
    RedniBroj integer,
    Cijena numeric(19,6),
    CijenaSPDV numeric(19,6),
    NabavnaCijena numeric(19,6),
    ruc numeric(19,6),
    Rabat numeric(19,6),
    ValutaID uuid,
    Akcija kwbit,
    BestBuy kwbit,
    PosebnaPonuda kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeUgovorniCjenikStavke ADD CONSTRAINT fakturiranjeugovornicjenikstavke_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeUgovorniCjenikStavke ADD CONSTRAINT fakturiranjeugovornicjenikstavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES fakturiranjeugovornicjenikzaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeUgovorniCjenikStavke ADD CONSTRAINT konacni_485be8f351ea CHECK ((NOT (ARRAY[cijena, cijenaspdv, nabavnacijena, ruc, rabat] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjeugovornicjenikstavke_roba ON public.fakturiranjeugovornicjenikstavke USING btree (zaglavljeid, robaid, rednibroj);
CREATE TRIGGER postoji_robaid_izmjena AFTER UPDATE OF robaid ON public.fakturiranjeugovornicjenikstavke FOR EACH ROW WHEN (((new.robaid IS NOT NULL) AND (new.robaid IS DISTINCT FROM old.robaid))) EXECUTE FUNCTION provjeripostojanjezapisa('robaid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER postoji_robaid_upis AFTER INSERT ON public.fakturiranjeugovornicjenikstavke REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('robaid', 'fakturiranjeroba', 'Artikl');
