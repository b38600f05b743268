-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeProdajniCjenikStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RobaID uuid,
    RedniBroj integer,
    Cijena numeric(19,6),
    CijenaSPDV numeric(19,6),
    NabavnaCijena numeric(19,6),
    ruc numeric(19,6),
    Rabat numeric(19,6),
    PrimkaID uuid,
    DatumPrimke timestamp without time zone,
    CijenaSPDVExtra numeric(19,4),
    CijenaSPDVParty numeric(19,4),
    CijenaSPDV3 numeric(19,4),
    CijenaSPDV4 numeric(19,4),
    CijenaSPDV5 numeric(19,4),
    CijenaSPDV6 numeric(19,4),
    CijenaSPDV7 numeric(19,4),
    Rabat_VP numeric(19,6),
    Rabat_akcija numeric(19,6),
    Akcija kwbit,
    BestBuy kwbit,
    PosebnaPonuda kwbit,
    ValutaID uuid,
    PozicijaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeProdajniCjenikStavke ADD CONSTRAINT fakturiranjeprodajnicjenikstavke_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeProdajniCjenikStavke ADD CONSTRAINT fakturiranjeprodajnicjenikstavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES fakturiranjeprodajnicjenikzaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeProdajniCjenikStavke ADD CONSTRAINT konacni_1b88e4f808f7 CHECK ((NOT (ARRAY[cijena, cijenaspdv, nabavnacijena, ruc, rabat, cijenaspdvextra, cijenaspdvparty, cijenaspdv3, cijenaspdv4, cijenaspdv5, cijenaspdv6, cijenaspdv7, rabat_vp, rabat_akcija] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjeprodajnicjenikstavke_primkaid ON public.fakturiranjeprodajnicjenikstavke USING btree (primkaid) WHERE (primkaid IS NOT NULL);
CREATE UNIQUE INDEX fakturiranjeprodajnicjenikstavke_rednibroj ON public.fakturiranjeprodajnicjenikstavke USING btree (zaglavljeid, robaid, rednibroj);
CREATE INDEX fakturiranjeprodajnicjenikstavke_roba ON public.fakturiranjeprodajnicjenikstavke USING btree (zaglavljeid, robaid, rednibroj);
CREATE TRIGGER postoji_robaid_izmjena AFTER UPDATE OF robaid ON public.fakturiranjeprodajnicjenikstavke FOR EACH ROW WHEN (((new.robaid IS NOT NULL) AND (new.robaid IS DISTINCT FROM old.robaid))) EXECUTE FUNCTION provjeripostojanjezapisa('robaid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER postoji_robaid_upis AFTER INSERT ON public.fakturiranjeprodajnicjenikstavke REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('robaid', 'fakturiranjeroba', 'Artikl');
