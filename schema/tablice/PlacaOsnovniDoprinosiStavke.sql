-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaOsnovniDoprinosiStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    VaziOdDatuma timestamp without time zone,
    DoprinosIzPlace kwbit,
    IznosDoprinosa numeric(19,4),
    BrutoPostotak numeric(19,6),
    NetoPostotak numeric(19,6),
    NajmanjaOsnovica numeric(19,4),
    NajvecaOsnovica numeric(19,4),
    BrutoUmanjenjeDonjaGranica numeric(19,6),
    BrutoUmanjenjeGornjaGranica numeric(19,6),
    BrutoUmanjenjeKoeficijent numeric(19,6),
    BrutoUmanjenjeFiksniIznos numeric(19,6),
    BrutoUmanjenjeNemaPravo kwbit,
    VirmanPrimateljNaziv1Red character varying(50),
    VirmanPrimateljNaziv2Red character varying(50),
    VirmanPrimateljMjesto character varying(50),
    VirmanBrojRacunaPrimatelja character varying(34),
    VirmanPrimateljModelPravneOsobe character varying(4),
    VirmanPrimateljPozivNaBrojPravneOsobe character varying(22),
    VirmanPrimateljModelFizickeOsobe character varying(4),
    VirmanPrimateljPozivNaBrojFizickeOsobe character varying(22),
    VirmanSifraOpisaPlacanja character varying(4),
    VirmanPrimateljSifraNamjeneID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaOsnovniDoprinosiStavke ADD CONSTRAINT placaosnovnidoprinosistavke_pkey PRIMARY KEY (id);
ALTER TABLE PlacaOsnovniDoprinosiStavke ADD CONSTRAINT placaosnovnidoprinosistavke_virmanprimateljsifranamjeneid_fkey FOREIGN KEY (virmanprimateljsifranamjeneid) REFERENCES nalozisifrenamjena(id);
ALTER TABLE PlacaOsnovniDoprinosiStavke ADD CONSTRAINT placaosnovnidoprinosistavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES placaosnovnidoprinosi(id) ON DELETE CASCADE;
ALTER TABLE PlacaOsnovniDoprinosiStavke ADD CONSTRAINT konacni_18ac86ea6c33 CHECK ((NOT (ARRAY[iznosdoprinosa, brutopostotak, netopostotak, najmanjaosnovica, najvecaosnovica, brutoumanjenjedonjagranica, brutoumanjenjegornjagranica, brutoumanjenjekoeficijent, brutoumanjenjefiksniiznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX placaosnovnidoprinosistavke_datum ON public.placaosnovnidoprinosistavke USING btree (zaglavljeid, vazioddatuma);
