\i funkcije/funkcijeobradinabavnucijenu.sql
