-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE neprofitnoura (
    ID uuid NOT NULL DEFAULT noviuzlazniid(),
    StavkaID uuid,
    KnjigaID uuid,
    BrojUlaznogRacuna citext,
    DatumDokumenta timestamp without time zone,
    ukupniiznos numeric(19,4),
    RbrKnjigeURA integer,
    datumvalute timestamp without time zone,
    DatumIsporuke timestamp without time zone,
    ValutaID uuid,
    iznostecaja numeric(19,6),
    eVrstaDokumentaID uuid,
    evrstadokumenta citext,
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    UpdateUser citext DEFAULT SESSION_USER,
    Neoporezivo numeric(19,4),
    osnovica0 numeric(19,4),
    iznosuvaluti numeric(19,4),
    iznosukunama numeric(19,4),
    Osnovica25 numeric(19,4),
    pretporez25mso numeric(19,4),
    pretporez25nmso numeric(19,4),
    Osnovica23 numeric(19,4),
    pretporez23mso numeric(19,4),
    pretporez23nmso numeric(19,4),
    Osnovica22 numeric(19,4),
    pretporez22mso numeric(19,4),
    pretporez22nmso numeric(19,4),
    Osnovica13 numeric(19,4),
    pretporez13mso numeric(19,4),
    pretporez13nmso numeric(19,4),
    Osnovica10 numeric(19,4),
    pretporez10mso numeric(19,4),
    pretporez10nmso numeric(19,4),
    Osnovica5 numeric(19,4),
    pretporez5mso numeric(19,4),
    pretporez5nmso numeric(19,4),
    osnovica25_usluge numeric(19,4),
    pretporez25mso_usluge numeric(19,4),
    pretporez25nmso_usluge numeric(19,4),
    osnovica10_usluge numeric(19,4),
    pretporez10mso_usluge numeric(19,4),
    pretporez10nmso_usluge numeric(19,4),
    osnovica5_usluge numeric(19,4),
    pretporez5mso_usluge numeric(19,4),
    pretporez5nmso_usluge numeric(19,4)
);
ALTER TABLE neprofitnoura ADD CONSTRAINT neprofitnoura_pkey PRIMARY KEY (id);
ALTER TABLE neprofitnoura ADD CONSTRAINT neprofitnoura_stavkaid_fkey FOREIGN KEY (stavkaid) REFERENCES neprofitnostavke(id) ON DELETE CASCADE;
ALTER TABLE neprofitnoura ADD CONSTRAINT konacni_5096d01f9609 CHECK ((NOT (ARRAY[ukupniiznos, iznostecaja, neoporezivo, osnovica0, iznosuvaluti, iznosukunama, osnovica25, pretporez25mso, pretporez25nmso, osnovica23, pretporez23mso, pretporez23nmso, osnovica22, pretporez22mso, pretporez22nmso, osnovica13, pretporez13mso, pretporez13nmso, osnovica10, pretporez10mso, pretporez10nmso, osnovica5, pretporez5mso, pretporez5nmso, osnovica25_usluge, pretporez25mso_usluge, pretporez25nmso_usluge, osnovica10_usluge, pretporez10mso_usluge, pretporez10nmso_usluge, osnovica5_usluge, pretporez5mso_usluge, pretporez5nmso_usluge] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX neprofitnoura_knjiga ON public.neprofitnoura USING btree (knjigaid, datumdokumenta);
CREATE INDEX neprofitnoura_stavka ON public.neprofitnoura USING btree (stavkaid);
CREATE TRIGGER neprofitnoura_izmjena BEFORE UPDATE ON public.neprofitnoura FOR EACH ROW EXECUTE FUNCTION pdv_knjige_izmjena();
CREATE TRIGGER neprofitnoura_numerirana BEFORE DELETE OR UPDATE ON public.neprofitnoura FOR EACH ROW WHEN ((old.rbrknjigeura IS NOT NULL)) EXECUTE FUNCTION neprofitnoknjigapdv_numerirana();
CREATE TRIGGER neprofitnoura_predanorazdoblje BEFORE DELETE OR UPDATE ON public.neprofitnoura FOR EACH ROW EXECUTE FUNCTION neprofitnoknjigapdv_predanorazdoblje();
CREATE TRIGGER neprofitnoura_predanorazdoblje_unos AFTER INSERT ON public.neprofitnoura REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION neprofitnoknjigapdv_predanorazdoblje_unos();
CREATE TRIGGER neprofitnoura_razdoblje_brisanje AFTER DELETE ON public.neprofitnoura REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION neprofitnoknjigapdv_razdoblje_skup();
CREATE TRIGGER neprofitnoura_razdoblje_izmjena BEFORE UPDATE ON public.neprofitnoura FOR EACH ROW EXECUTE FUNCTION neprofitnoknjigapdv_razdoblje_izmjena();
CREATE TRIGGER neprofitnoura_razdoblje_unos AFTER INSERT ON public.neprofitnoura REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION neprofitnoknjigapdv_razdoblje_skup();
