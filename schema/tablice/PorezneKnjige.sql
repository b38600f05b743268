-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PorezneKnjige (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    OpisPorezneKnjigeID uuid,
    NeUlaziUPDVObrazac kwbit,
    eIzvjestavanje kwbit,
    DonosID uuid,
    DonosPremaNaplacenojNaknadiID uuid,
    KnjigaEU kwbit,
    KnjigaTPPO kwbit,
    ObrazacIRA kwbit,
    ObrazacURA kwbit,
    KnjigaR2 kwbit,
    InicijalnaEUKnjigaIRAID uuid,
    DokumentKnjizenjaID uuid,
    KontoID uuid,
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    UpdateUser citext DEFAULT SESSION_USER
);
ALTER TABLE PorezneKnjige ADD CONSTRAINT porezneknjige_pkey PRIMARY KEY (id);
ALTER TABLE PorezneKnjige ADD CONSTRAINT porezneknjige_donosid_fkey FOREIGN KEY (donosid) REFERENCES porezneknjige(id) ON DELETE SET NULL;
ALTER TABLE PorezneKnjige ADD CONSTRAINT porezneknjige_donospremanaplacenojnaknadiid_fkey FOREIGN KEY (donospremanaplacenojnaknadiid) REFERENCES porezneknjige(id) ON DELETE SET NULL;
ALTER TABLE PorezneKnjige ADD CONSTRAINT porezneknjige_inicijalnaeuknjigairaid_fkey FOREIGN KEY (inicijalnaeuknjigairaid) REFERENCES porezneknjige(id) ON DELETE SET NULL;
ALTER TABLE PorezneKnjige ADD CONSTRAINT porezneknjige_opisporezneknjigeid_fkey FOREIGN KEY (opisporezneknjigeid) REFERENCES opisiporeznihknjiga(id);
CREATE INDEX porezneknjige_opis ON public.porezneknjige USING btree (opisporezneknjigeid, naziv);
CREATE TRIGGER porezneknjige_izmjena BEFORE UPDATE ON public.porezneknjige FOR EACH ROW EXECUTE FUNCTION pdv_knjige_izmjena();
