-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE RecepcijaOsobniPodaciGostiju (
    KontaktID uuid NOT NULL,
    Spol citext,
    DatumRodjenja timestamp without time zone,
    MjestoRodjenja citext,
    DrzavaRodjenjaID uuid,
    DrzavljanstvoID uuid,
    DrzavaPrebivalistaID uuid,
    MjestoPrebivalista citext,
    AdresaPrebivalista citext,
    BrojOsobnogDokumenta citext,
    VrstaOsobnogDokumentaID uuid,
    DatumUlaskaUEU timestamp without time zone,
    GranicniPrijelazID uuid
);
ALTER TABLE RecepcijaOsobniPodaciGostiju ADD CONSTRAINT recepcijaosobnipodacigostiju_pkey PRIMARY KEY (kontaktid);
ALTER TABLE RecepcijaOsobniPodaciGostiju ADD CONSTRAINT recepcijaosobnipodacigostiju_drzavaprebivalistaid_fkey FOREIGN KEY (drzavaprebivalistaid) REFERENCES drzave(id);
ALTER TABLE RecepcijaOsobniPodaciGostiju ADD CONSTRAINT recepcijaosobnipodacigostiju_drzavarodjenjaid_fkey FOREIGN KEY (drzavarodjenjaid) REFERENCES drzave(id);
ALTER TABLE RecepcijaOsobniPodaciGostiju ADD CONSTRAINT recepcijaosobnipodacigostiju_drzavljanstvoid_fkey FOREIGN KEY (drzavljanstvoid) REFERENCES drzave(id);
ALTER TABLE RecepcijaOsobniPodaciGostiju ADD CONSTRAINT recepcijaosobnipodacigostiju_granicniprijelazid_fkey FOREIGN KEY (granicniprijelazid) REFERENCES granicniprijelazi(id);
ALTER TABLE RecepcijaOsobniPodaciGostiju ADD CONSTRAINT recepcijaosobnipodacigostiju_kontaktid_fkey FOREIGN KEY (kontaktid) REFERENCES poslovnipartnerikontakti(id) ON DELETE CASCADE;
ALTER TABLE RecepcijaOsobniPodaciGostiju ADD CONSTRAINT recepcijaosobnipodacigostiju_vrstaosobnogdokumentaid_fkey FOREIGN KEY (vrstaosobnogdokumentaid) REFERENCES vrsteosobnihdokumenata(id);
